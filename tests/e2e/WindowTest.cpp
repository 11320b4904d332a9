#include <fcntl.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NuvRun.h"
#include "engine/render/Texture2D.h"

#ifdef NUV_HAS_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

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

// The environment of a product run in a real X11 window on `display`, for as long as it lives.
// The suite runs on SDL's off-screen driver; these runs open real windows.
class RealWindowEnvironment {
  public:
    RealWindowEnvironment(const std::string& display, const std::string& dir) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        suiteDriver_ = driver ? driver : "";
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("NUV_DOCUMENTS_DIR", (dir + "/documents").c_str(), 1);
        setenv("NUV_APPDATA_DIR", (dir + "/appdata").c_str(), 1);
    }
    ~RealWindowEnvironment() {
        unsetenv("DISPLAY");
        if (suiteDriver_.empty()) {
            unsetenv("SDL_VIDEODRIVER");
        } else {
            setenv("SDL_VIDEODRIVER", suiteDriver_.c_str(), 1);
        }
        unsetenv("NUV_DOCUMENTS_DIR");
        unsetenv("NUV_APPDATA_DIR");
    }
    RealWindowEnvironment(const RealWindowEnvironment&) = delete;
    RealWindowEnvironment& operator=(const RealWindowEnvironment&) = delete;

  private:
    std::string suiteDriver_;
};

// The picture on a display's screen: 0xRRGGBB values, rows from the top.
struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

#ifdef NUV_HAS_X11
// Reads the whole screen of an X display (empty when it cannot).
ScreenPicture grabScreen(const std::string& name) {
    ScreenPicture picture;
    Display* display = XOpenDisplay(name.c_str());
    if (!display) {
        return picture;
    }
    ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image) {
        picture.width = attributes.width;
        picture.height = attributes.height;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                auto channel = [p](unsigned long mask) {
                    int shift = 0;
                    while (mask && !(mask & 1)) {
                        mask >>= 1;
                        ++shift;
                    }
                    return static_cast<uint32_t>((p >> shift) & mask);
                };
                picture.rgb.push_back(channel(image->red_mask) << 16 |
                                      channel(image->green_mask) << 8 | channel(image->blue_mask));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}
#endif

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

// A product run in a real window needs the generated content and a virtual display; runs
// driven by real clicks need xdotool too. A test skips when this machine lacks them.
class RealWindow : public ::testing::Test {
  protected:
    static constexpr int kClicks = 1;
    // Skips the test when something is missing (the test then checks IsSkipped()).
    void start(int needs) {
        content = LocalBuiltContent(dir);
        if (content.empty()) {
            GTEST_SKIP() << "the content tools did not run in this build: no generated content";
        }
        if ((needs & kClicks) && runToEnd({"xdotool", "version"}) < 0) {
            GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
        }
        display = std::make_unique<VirtualDisplay>();
        if (display->name.empty()) {
            GTEST_SKIP() << "Xvfb could not start a virtual display here";
        }
    }
    TempDir dir;
    std::string content;
    std::unique_ptr<VirtualDisplay> display;
};

// The product in a real window on a virtual display, driven by real mouse clicks at the
// menu's screen positions: the chapter button opens the chapter screen, which is drawn.
TEST_F(RealWindow, TheMenuAnswersRealClicksAndDrawsTheNextScreen) {
    start(kClicks);
    if (IsSkipped()) {
        return;
    }
    std::string trace = dir.path + "/trace.jsonl";
    std::string shot = dir.path + "/chapter.png";
    auto script = dir.write("window.script",
                            "until-scene Interface_Capitol 240\nframes 30\n"
                            "screenshot " +
                                shot + "\nframes 1\nquit\n");
    RealWindowEnvironment environment(display->name, dir.path);
#if defined(__SANITIZE_THREAD__)
    // Instrumented, our own drawing of the animated menu takes seconds a frame and the
    // presses of this test fall into the menu's fade-in again and again; Mesa's drawing is
    // not instrumented.
    setenv("NUV_WINDOW_PRESENTATION", "renderer", 1);
#endif
    NuvRun run;
    std::thread product([&] {
        run = NuvRun::start(
            {"--content", content, "--data-dir", dir.path + "/data", "--window", "1280x720",
             "--script", script, "--trace", trace, "disable_connectivity"},
            NuvRun::Limits::within(300));
    });
    // The first run shows the menu, then the intro, then the menu again.
    const std::string menu = "\"name\":\"Interface\",\"event\":\"loaded\"";
    bool menuShown = waitFor(trace, menu, 2, 60);
    if (menuShown) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // its fade-in
        // The chapter button sits at (-3.2, -3.35) of a 17.78 x 10 world: pixel (410, 601).
        // An instrumented build can take seconds over a frame: presses made meanwhile arrive
        // together, so each try waits long enough for its frame.
        for (int attempt = 0; attempt < 20 && !traceHas(trace, "Interface_Capitol"); ++attempt) {
            // Held for a moment as a hand does, so that press and release fall in
            // different frames even on a loaded machine.
            runToEnd({"xdotool", "mousemove", "--sync", "410", "601", "mousedown", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            runToEnd({"xdotool", "mouseup", "1"});
            waitFor(trace, "Interface_Capitol", 1, 8);
        }
    }
    product.join();
    unsetenv("NUV_WINDOW_PRESENTATION");
    ASSERT_TRUE(menuShown) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(traceHas(trace, "\"name\":\"Interface_Capitol\",\"event\":\"loaded\""));
    // A frame of one colour compresses to a few kilobytes; the chapter screen does not.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 30000u) << "the window's picture is blank";
}

// A real left click at a pixel of the 1280x720 window (origin top left), held for a moment as
// a hand does, so that press and release fall in different frames even on a loaded machine.
void clickAt(int x, int y, int heldMs = 250) {
    runToEnd(
        {"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
    runToEnd({"xdotool", "mouseup", "1"});
}

// How many trace lines so far contain `text`.
int traceCount(const std::string& path, const std::string& text) {
    std::ifstream in(path);
    std::string line;
    int seen = 0;
    while (std::getline(in, line)) {
        seen += line.find(text) != std::string::npos ? 1 : 0;
    }
    return seen;
}

// The scenes loaded and films asked for so far, for failure messages.
std::string traceSummary(const std::string& path) {
    std::ifstream in(path);
    std::string line, summary;
    while (std::getline(in, line)) {
        if (line.find("\"event\":\"loaded\"") != std::string::npos ||
            line.find("targetMovie") != std::string::npos ||
            line.find("captureEvents") != std::string::npos ||
            line.find("Flushing") != std::string::npos) {
            summary += line + "\n";
        }
    }
    return summary;
}

// A parent changes a setting with real clicks, then a child plays a game with real clicks
// to its end: the settings are written when applied, and the game's outro leads back to the
// menu, which is drawn.
TEST_F(RealWindow, ASettingChangedAndAGamePlayedToItsEndByRealClicks) {
    start(kClicks);
    if (IsSkipped()) {
        return;
    }
    std::string trace = dir.path + "/trace.jsonl";
    std::string shot = dir.path + "/menu-again.png";
    // The script only watches: every press comes from xdotool.
    auto script = dir.write("window.script",
                            "until-scene cap1game3 150\nuntil-scene VideoPlayer 150\n"
                            "until-scene Interface 150\nframes 60\nscreenshot " +
                                shot + "\nframes 1\nquit\n");
    RealWindowEnvironment environment(display->name, dir.path);
    NuvRun run;
    std::thread product([&] {
        run = NuvRun::start(
            {"--content", content, "--data-dir", dir.path + "/data", "--window", "1280x720",
             "--script", script, "--trace", trace, "disable_connectivity"},
            NuvRun::Limits::within(240));
    });
    const std::string settingsWritten = "Flushing save file nuv_settings";
    const std::string game = "\"name\":\"cap1game3\",\"event\":\"loaded\"";
    const std::string outro = "\"targetMovie\":\"c1o3";
    bool menuShown = waitFor(trace, "\"name\":\"Interface\",\"event\":\"loaded\"", 2, 90);
    bool applied = false, gameShown = false, ended = false;
    if (menuShown) {
        // The settings button (top right), pressed again while the menu still fades in and
        // lets it pass: the opened panel holds the menu's pointer events, as the trace shows.
        const std::string held = "Setting captureEvents to: False";
        int heldBefore = traceCount(trace, held);
        for (int attempt = 0; attempt < 5 && traceCount(trace, held) == heldBefore; ++attempt) {
            clickAt(1208, 67);
            waitFor(trace, held, heldBefore + 1, 3);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the panel slides in
        // The graphics quality one step down, then Apply.
        int writesBefore = traceCount(trace, settingsWritten);
        const std::string listening = "Setting captureEvents to: True";
        int listeningBefore = traceCount(trace, listening);
        clickAt(640, 189);
        // Apply closes the panel at once, and the menu listens again once it has gone: a
        // finger still down by then lifts over the magazine button beneath and opens it. A
        // quick click, as a parent's is, lifts before.
        clickAt(973, 616, 80);
        applied = waitFor(trace, settingsWritten, writesBefore + 1, 10);
        waitFor(trace, listening, listeningBefore + 1, 5);  // the panel has gone
        // The third game of the first chapter (farm or forest): its intro, then the game.
        for (int attempt = 0; attempt < 5 && !traceHas(trace, "c1i3"); ++attempt) {
            clickAt(416, 230);
            waitFor(trace, "c1i3", 1, 3);
        }
        gameShown = waitFor(trace, game, 1, 60);
    }
    if (gameShown) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the game's fade-in
        // Farm, then forest, over and over: every animal is placed, at worst after a mistake,
        // until the game ends one way or the other.
        for (int answer = 0; answer < 60 && !traceHas(trace, outro); ++answer) {
            clickAt(answer % 2 == 0 ? 244 : 1035, 450);
            waitFor(trace, outro, 1, 1.2);
        }
        ended = traceHas(trace, outro);
    }
    product.join();
    ASSERT_TRUE(menuShown) << run.output;
    EXPECT_TRUE(applied) << "no settings write after Apply";
    ASSERT_TRUE(gameShown) << traceSummary(trace);
    EXPECT_TRUE(ended) << "the game did not reach its outro\n" << traceSummary(trace);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(traceCount(trace, "\"name\":\"Interface\",\"event\":\"loaded\""), 3)
        << "back to the menu after the outro";
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 30000u) << "the window's picture is blank";
}

// What the product draws reaches the real window: once the menu stands still, the virtual
// display's screen shows the picture of the product's own screenshot, pixel for pixel.
TEST_F(RealWindow, TheScreenShowsWhatTheProductDraws) {
#ifndef NUV_HAS_X11
    GTEST_SKIP() << "built without the X11 library: the screen cannot be read";
#else
    start(0);
    if (IsSkipped()) {
        return;
    }
    std::string shot = dir.path + "/menu.png";
    auto script =
        dir.write("menu.script", "frames 90\nscreenshot " + shot + "\nframes 600\nquit\n");
    RealWindowEnvironment environment(display->name, dir.path);
    NuvRun run;
    std::thread product([&] {
        run = NuvRun::start(
            {"--content", content, "--data-dir", dir.path + "/data", "--scene", "Interface",
             "--window", "1280x720", "--script", script, "disable_connectivity"},
            NuvRun::Limits::within(150));
    });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(shot) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The picture file written in whole, and the window given the frames since.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ScreenPicture screen = grabScreen(display->name);
    product.join();
    ASSERT_TRUE(fs::exists(shot)) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::string error;
    auto drawn = engine::Texture2D::FromFile(shot, &error);
    ASSERT_TRUE(drawn) << error;
    ASSERT_EQ(screen.width, drawn->width());
    ASSERT_EQ(screen.height, drawn->height());
    int differing = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            engine::Color c = drawn->GetPixel(x, drawn->height() - 1 - y);
            uint32_t s = screen.rgb[static_cast<size_t>(y) * screen.width + x];
            float shown[3] = {(s >> 16 & 0xFF) / 255.0f, (s >> 8 & 0xFF) / 255.0f,
                              (s & 0xFF) / 255.0f};
            float want[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(shown[k] - want[k]) > 3.0f / 255) {
                    ++differing;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the screen unlike the product's picture";
#endif
}

}  // namespace
