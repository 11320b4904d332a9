#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace NuvUtils::Data {

// The background writer of the desktop save-file copies. Writes run one at a time in the order
// they were submitted, so of two writes of one file the newer always lands last; each replaces
// its file atomically and is retried a few times. Their reports are handed back on the main
// thread: each frame, and when the application quits, which first waits for every pending
// write.
class SaveFileWriteQueue {
  public:
    using Completion = std::function<void(bool success)>;

    // The process-wide queue, made on first use (main thread).
    static SaveFileWriteQueue& get();
    // Whether the queue exists.
    static bool exists();

    // Queues a write of `bytes` to `path`; `done` runs on the main thread afterwards.
    void submit(std::string path, std::string bytes, int maxAttempts, Completion done);
    // Runs the reports of the writes that have ended (main thread).
    void deliverCompleted();
    // Blocks until every queued write has ended, then runs their reports (main thread).
    void waitIdle();

    // Pause between two attempts of one write (200 ms; tests shorten it).
    static void retryDelay(std::chrono::milliseconds delay);
    static std::chrono::milliseconds retryDelay();

    // Finishes the queued writes before it goes.
    ~SaveFileWriteQueue();
    SaveFileWriteQueue(const SaveFileWriteQueue&) = delete;
    SaveFileWriteQueue& operator=(const SaveFileWriteQueue&) = delete;

  private:
    struct Job {
        std::string path;
        std::string bytes;
        int maxAttempts;
        Completion done;
    };

    SaveFileWriteQueue();
    void run();
    static bool write(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<std::pair<Completion, bool>> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace NuvUtils::Data
