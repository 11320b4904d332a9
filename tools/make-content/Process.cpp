/*
 * Starts a program directly with `posix_spawnp`, without a shell, and blocks until it ends. `run`
 * sets up the child's streams, copies the arguments and a cleaned environment into arrays ended by
 * null, then turns the wait status into an exit code.
 */
#include "tools/make-content/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace makecontent {

namespace {
// The parent's environment with the locale variables replaced.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // The "=" in "LANG=" keeps the match to that one variable, so others whose names merely
        // begin with LANG pass through.
        if (entry.rfind("LC_", 0) != 0 && entry.rfind("LANG=", 0) != 0 &&
            entry.rfind("LANGUAGE=", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back("LC_ALL=C.UTF-8");
    return env;
}

// Ties init and destroy to a scope, so the actions are released even when `run` throws. Copying is
// off because two owners would destroy the same actions.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// The result points into `strings`, which must stay alive and unchanged while it is used.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}
}  // namespace

int Process::run() const {
    if (argv.empty()) {
        throw std::runtime_error("no program to run");
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const char* log = logFile.empty() ? "/dev/null" : logFile.c_str();
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, log,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in the order added, so this must follow the opening of standard output. Both
    // streams then share one file position and don't overwrite each other.
    posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);

    std::vector<std::string> args = argv;
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> argp = pointers(args), envp = pointers(env);
    pid_t pid = 0;
    // The error number is the return value, so it is read from there and not from `errno`.
    int error =
        posix_spawnp(&pid, argv[0].c_str(), actions.get(), nullptr, argp.data(), envp.data());
    if (error != 0) {
        throw std::runtime_error(argv[0] + " could not be started: " + std::strerror(error));
    }
    int status = 0;
    // A signal to this process can interrupt the wait while the child still runs, so EINTR just
    // waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error(argv[0] + " could not be waited for: " + std::strerror(errno));
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace makecontent
