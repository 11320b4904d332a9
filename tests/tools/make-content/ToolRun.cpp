/*
 * Runs a program for the tests and collects its exit code and output, and gives them scratch
 * folders and whole-file reads. The child writes to a temporary file that is read only after it
 * has ended, so a long output cannot block it as a full pipe would.
 */
#include "ToolRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

ToolRun ToolRun::start(const std::vector<std::string>& argv) {
    ToolRun run;
    char log[] = "/tmp/tool-run-XXXXXX";
    int fd = mkstemp(log);
    if (fd < 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    // Both streams share one descriptor and so one file offset; neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
    // posix_spawn wants mutable, null-terminated strings, so the pointers refer to this copy,
    // which must not change until the call.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (auto& a : args) {
        pointers.push_back(a.data());
    }
    pointers.push_back(nullptr);
    pid_t pid = 0;
    // No PATH search is done: the first argument must be the program's path.
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal reports -1, like one that never started.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    run.output = ReadFile(log);
    unlink(log);
    return run;
}

ToolRun ToolRun::makeContent(const std::vector<std::string>& args) {
    std::vector<std::string> argv{MAKE_CONTENT};
    argv.insert(argv.end(), args.begin(), args.end());
    return start(argv);
}

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "make-content-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) {
        path = pattern;
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) {
        fs::remove_all(path, ec);
    }
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
    fs::path file = fs::path(path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
