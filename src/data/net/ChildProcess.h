#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace NuvUtils::Data {

// A program started directly (no shell) with its standard error read line by line on a thread
// of its own; standard input and output are tied to the null device. Lines end at a line feed
// or at a carriage return, so progress meters that redraw in place give one line per redraw.
class ChildProcess {
  public:
    // Receives each line of standard error, on the reader thread, while the program runs (until
    // its end has been collected).
    using LineHandler = std::function<void(const std::string& line)>;

    // Starts `program` (a path) with `arguments`; none when it cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               LineHandler onErrorLine);

    // Kills the program when it still runs, then waits for it and for the reader.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Whether the program has ended (collects its exit status without waiting). Main thread.
    bool HasExited();
    // The exit code once the program has ended; -1 when a signal ended it.
    int ExitCode() const { return exitCode_; }
    // Ends the program with SIGKILL; the end is collected by a later HasExited.
    void Kill();

  private:
    ChildProcess(pid_t pid, int errorFd, LineHandler onErrorLine);
    void readErrors();
    void deliver(const std::string& line);

    pid_t pid_;
    int errorFd_;
    LineHandler onErrorLine_;
    std::atomic<bool> exited_{false};
    int exitCode_ = -1;
    std::thread reader_;
};

}  // namespace NuvUtils::Data
