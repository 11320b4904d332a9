#include "engine/net/WebRequestRegistry.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/net/TransferWorker.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebTransfer.h"

namespace engine {

WebRequestRegistry& WebRequestRegistry::get() {
    bool fresh = !StaticSlot<WebRequestRegistry>::exists();
    WebRequestRegistry& registry = StaticSlot<WebRequestRegistry>::get();
    if (fresh) {
        // The hook list forgets its hooks on the same reset that removes this registry, so a
        // new registry always registers a new hook.
        FrameHooks::add(FramePhase::BeginFrame, HookOrder::Network, [] {
            if (WebRequestRegistry* r = existing()) {
                r->poll();
            }
        });
    }
    return registry;
}

WebRequestRegistry* WebRequestRegistry::existing() {
    return StaticSlot<WebRequestRegistry>::exists() ? &StaticSlot<WebRequestRegistry>::get()
                                                    : nullptr;
}

WebRequestRegistry::WebRequestRegistry() = default;

WebRequestRegistry::~WebRequestRegistry() {
    worker_.reset();  // every transfer has now finished, aborted or not
    for (auto& operation : active_) {
        operation->transfer()->deliver();
        operation->completed.clear();  // nobody is left to hear about it
        operation->finish();
    }
}

void WebRequestRegistry::send(std::shared_ptr<WebRequestAsyncOperation> operation) {
    if (!worker_) {
        worker_ = std::make_unique<TransferWorker>();
    }
    active_.push_back(operation);
    worker_->submit(operation->transfer());
}

void WebRequestRegistry::wake() {
    if (worker_) {
        worker_->wake();
    }
}

void WebRequestRegistry::poll() {
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> finished;
    for (auto it = active_.begin(); it != active_.end();) {
        WebTransfer& transfer = *(*it)->transfer();
        if (transfer.deliver()) {
            finished.push_back(std::move(*it));
            it = active_.erase(it);
        } else {
            transfer.snapshotProgress();
            (*it)->setProgress(transfer.progress);
            ++it;
        }
    }
    // Listeners run after the bookkeeping so that they may send new requests.
    for (auto& operation : finished) {
        operation->finish();
    }
}

}  // namespace engine
