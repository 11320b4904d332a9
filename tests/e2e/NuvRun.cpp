#include "NuvRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// What the child runs, prepared before the fork: after it only exec and plain system calls.
struct Command {
    std::vector<std::string> argvText, envText;
    std::vector<char*> argv, envp;

    explicit Command(const std::vector<std::string>& args) {
        argvText.push_back(NUV_BINARY);
        argvText.insert(argvText.end(), args.begin(), args.end());
        for (char** e = environ; *e; ++e) {
            envText.emplace_back(*e);
        }
        // The run's documents and application-data folders sit beside its data folder, so a
        // test never touches the user's own.
        if (!std::getenv("NUV_DOCUMENTS_DIR")) {
            for (size_t i = 0; i + 1 < args.size(); ++i) {
                if (args[i] == "--data-dir") {
                    envText.push_back("NUV_DOCUMENTS_DIR=" + args[i + 1] + "/documents");
                    envText.push_back("NUV_APPDATA_DIR=" + args[i + 1] + "/appdata");
                }
            }
        }
        for (auto& a : argvText) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        for (auto& e : envText) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
    }
};

[[noreturn]] void execNuv(Command& command, int outputFd) {
    dup2(outputFd, STDOUT_FILENO);
    dup2(outputFd, STDERR_FILENO);
    close(outputFd);
    execve(command.argv[0], command.argv.data(), command.envp.data());
    _exit(127);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads the child's output until it closes, signalling it on the way as the limits say.
void collect(NuvRun& run, pid_t child, int fd, const NuvRun::Limits& limits) {
    auto start = Clock::now();
    bool terminated = false;
    std::array<char, 4096> buf{};
    for (;;) {
        if (limits.terminateAfterSeconds && !terminated &&
            secondsSince(start) >= *limits.terminateAfterSeconds &&
            run.output.find(limits.terminateOnceShown) != std::string::npos) {
            kill(child, SIGTERM);
            terminated = true;
        }
        if (!run.timedOut && secondsSince(start) >= limits.timeoutSeconds) {
            kill(child, SIGKILL);
            run.timedOut = true;
        }
        // Something the run started may still hold the output open: stop listening.
        if (run.timedOut && secondsSince(start) >= limits.timeoutSeconds + 5) {
            break;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            ssize_t n = read(fd, buf.data(), buf.size());
            if (n <= 0) {
                break;
            }
            run.output.append(buf.data(), static_cast<size_t>(n));
        }
    }
}
}  // namespace

NuvRun NuvRun::start(const std::vector<std::string>& args, const std::string& dataDir) {
    NuvRun run = start(args, Limits{});
    run.dataDir = dataDir;
    return run;
}

NuvRun NuvRun::start(const std::vector<std::string>& args, const Limits& limits) {
    NuvRun run;
    Command command(args);
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("cannot make a pipe for nuv");
    }
    pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start nuv");
    }
    if (child == 0) {
        close(fds[0]);
        execNuv(command, fds[1]);
    }
    close(fds[1]);
    collect(run, child, fds[0], limits);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "nuv-e2e-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    std::string file = path + "/" + name;
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

namespace {

std::string LocalCopy(const TempDir& dir, const std::string& from) {
    std::string content = dir.path + "/content";
    fs::copy(from, content, fs::copy_options::recursive);
    std::ifstream in(content + "/settings.json");
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    in.close();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const std::string& key = it.key();
        if (key.find("Url") != std::string::npos) {
            it.value() = "http://127.0.0.1:9/";
        }
    }
    std::ofstream(content + "/settings.json") << settings.dump(2);
    return content;
}

}  // namespace

std::string LocalContent(const TempDir& dir) {
    return LocalCopy(dir, NUV_CONTENT);
}

std::string LocalBuiltContent(const TempDir& dir) {
    if (!fs::exists(fs::path(NUV_BUILT_CONTENT) / "streaming" / "logo.mp4")) {
        return "";
    }
    return LocalCopy(dir, NUV_BUILT_CONTENT);
}
