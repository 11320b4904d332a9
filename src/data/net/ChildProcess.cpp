#include "src/data/net/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace NuvUtils::Data {
namespace {
// Owns a spawn file-actions object for the duration of one start.
struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};
}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  LineHandler onErrorLine) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return nullptr;
    }
    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files.actions, fds[1], STDERR_FILENO);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    int error = posix_spawn(&pid, program.c_str(), &files.actions, nullptr, argv.data(), environ);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, fds[0], std::move(onErrorLine)));
}

ChildProcess::ChildProcess(pid_t pid, int errorFd, LineHandler onErrorLine)
    : pid_(pid), errorFd_(errorFd), onErrorLine_(std::move(onErrorLine)) {
    reader_ = std::thread([this] { readErrors(); });
}

ChildProcess::~ChildProcess() {
    if (!HasExited()) {
        Kill();
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        exited_ = true;
    }
    if (reader_.joinable()) {
        reader_.join();
    }
    ::close(errorFd_);
}

bool ChildProcess::HasExited() {
    if (exited_) {
        return true;
    }
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        exited_ = true;
        // The last lines (the final progress) may still be on their way: read them all
        // before anyone learns that the tool has ended.
        if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) {
            reader_.join();
        }
    } else if (done < 0 && errno == ECHILD) {
        exited_ = true;  // collected elsewhere: nothing more to learn
    }
    return exited_;
}

void ChildProcess::Kill() {
    if (!exited_) {
        ::kill(pid_, SIGKILL);
    }
}

void ChildProcess::readErrors() {
    std::string line;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(errorFd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            char c = buffer[i];
            if (c == '\n' || c == '\r') {
                deliver(line);
                line.clear();
            } else {
                line += c;
            }
        }
    }
    deliver(line);
}

void ChildProcess::deliver(const std::string& line) {
    // Output that arrives after the end was collected belongs to no running program any more.
    if (!line.empty() && !exited_) {
        onErrorLine_(line);
    }
}

}  // namespace NuvUtils::Data
