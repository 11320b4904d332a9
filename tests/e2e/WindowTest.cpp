#include <fcntl.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "NuvRun.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts a program found on PATH, without a shell; returns its process id or -1.
pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Runs a program found on PATH to its end: its exit code, or -1 when it could not run.
int runToEnd(std::vector<std::string> args) {
    pid_t pid = spawn(std::move(args));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A virtual X display of 1280x720 for the length of a test.
struct VirtualDisplay {
    VirtualDisplay() {
        for (int n = 90 + getpid() % 100; n < 400 && pid < 0; n += 7) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                continue;
            }
            pid = spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "1280x720x24",
                         "-nolisten", "tcp"});
            for (int i = 0; i < 100 && pid > 0; ++i) {
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                    name = ":" + std::to_string(n);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            stop();
        }
    }
    ~VirtualDisplay() { stop(); }
    void stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    pid_t pid = -1;
    std::string name;  // empty when no display could start
};

bool traceHas(const std::string& path, const std::string& text, int times = 1) {
    std::ifstream in(path);
    std::string line;
    int seen = 0;
    while (std::getline(in, line)) {
        if (line.find(text) != std::string::npos && ++seen >= times) {
            return true;
        }
    }
    return false;
}

bool waitFor(const std::string& trace, const std::string& text, int times, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (traceHas(trace, text, times)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The product in a real window on a virtual display, driven by real mouse clicks at the
// menu's screen positions: the chapter button opens the chapter screen, which is drawn.
TEST(RealWindow, TheMenuAnswersRealClicksAndDrawsTheNextScreen) {
    TempDir dir;
    std::string content = LocalBuiltContent(dir);
    if (content.empty()) {
        GTEST_SKIP() << "the content tools did not run in this build: no generated videos";
    }
    if (runToEnd({"xdotool", "version"}) < 0) {
        GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    }
    VirtualDisplay display;
    if (display.name.empty()) {
        GTEST_SKIP() << "Xvfb could not start a virtual display here";
    }
    std::string trace = dir.path + "/trace.jsonl";
    std::string shot = dir.path + "/chapter.png";
    auto script = dir.write("window.script",
                            "until-scene Interface_Capitol 120\nframes 30\n"
                            "screenshot " +
                                shot + "\nframes 1\nquit\n");
    setenv("DISPLAY", display.name.c_str(), 1);
    // The suite runs on SDL's off-screen driver; this run is a real X11 window.
    std::string suiteDriver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("NUV_DOCUMENTS_DIR", (dir.path + "/documents").c_str(), 1);
    setenv("NUV_APPDATA_DIR", (dir.path + "/appdata").c_str(), 1);
    NuvRun run;
    std::thread product([&] {
        run = NuvRun::start(
            {"--content", content, "--data-dir", dir.path + "/data", "--window", "1280x720",
             "--script", script, "--trace", trace, "disable_connectivity"},
            NuvRun::Limits::within(150));
    });
    // The first run shows the menu, then the intro, then the menu again.
    const std::string menu = "\"name\":\"Interface\",\"event\":\"loaded\"";
    bool menuShown = waitFor(trace, menu, 2, 60);
    if (menuShown) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // its fade-in
        // The chapter button sits at (-3.2, -3.35) of a 17.78 x 10 world: pixel (410, 601).
        for (int attempt = 0; attempt < 10 && !traceHas(trace, "Interface_Capitol"); ++attempt) {
            // Held for a moment as a hand does, so that press and release fall in
            // different frames even on a loaded machine.
            runToEnd({"xdotool", "mousemove", "--sync", "410", "601", "mousedown", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            runToEnd({"xdotool", "mouseup", "1"});
            waitFor(trace, "Interface_Capitol", 1, 3);
        }
    }
    product.join();
    unsetenv("DISPLAY");
    if (suiteDriver.empty()) {
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", suiteDriver.c_str(), 1);
    }
    unsetenv("NUV_DOCUMENTS_DIR");
    unsetenv("NUV_APPDATA_DIR");
    ASSERT_TRUE(menuShown) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(traceHas(trace, "\"name\":\"Interface_Capitol\",\"event\":\"loaded\""));
    // A frame of one colour compresses to a few kilobytes; the chapter screen does not.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 30000u) << "the window's picture is blank";
}

}  // namespace
