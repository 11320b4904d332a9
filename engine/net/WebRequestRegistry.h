#pragma once

// Internal to engine_net: the main-thread side of web requests. It owns the transfer thread,
// keeps the operations sent and not yet delivered, and delivers them at the start of each
// frame. Class-wide state: created on first use, reset with engine::Statics.

#include <memory>
#include <vector>

namespace engine {

class TransferWorker;
class WebRequestAsyncOperation;

class WebRequestRegistry {
  public:
    // The registry, created (with its frame hook) on first use. Main thread only.
    static WebRequestRegistry& get();
    // The registry when it exists, or null.
    static WebRequestRegistry* existing();

    WebRequestRegistry();
    // Cancels and joins running transfers; requests still held elsewhere end aborted, without
    // completion events.
    ~WebRequestRegistry();
    WebRequestRegistry(const WebRequestRegistry&) = delete;
    WebRequestRegistry& operator=(const WebRequestRegistry&) = delete;

    void send(std::shared_ptr<WebRequestAsyncOperation> operation);
    void wake();
    void poll();
    int activeCount() const { return int(active_.size()); }

  private:
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> active_;
    std::unique_ptr<TransferWorker> worker_;
};

}  // namespace engine
