#pragma once

// Internal to engine_net: the thread that runs every WebRequest transfer in one libcurl multi
// handle, so that any number of requests share a single thread.

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WebTransfer;

class TransferWorker {
  public:
    TransferWorker();
    // Cancels every transfer still running or queued (each ends "Request aborted") and joins
    // the thread.
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Queues a transfer; any thread.
    void submit(std::shared_ptr<WebTransfer> transfer);
    // Makes the thread look at abort requests now; any thread.
    void wake();

  private:
    struct Impl;
    void run();

    std::unique_ptr<Impl> impl_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<WebTransfer>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
