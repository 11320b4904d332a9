/*
 * Passes one transfer's outcome from the worker to the main thread. finish() stores it under the
 * mutex and wakes waiters; deliver() later moves it into plain fields that the main thread reads
 * without locking.
 */
#include "engine/net/WebTransfer.h"

#include <algorithm>

namespace engine {

void WebTransfer::finish(TransferOutcome outcome) {
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        // Stays true after deliver() has emptied outcome_, so waitFinished() still succeeds and a
        // second outcome is still refused.
        finished_ = true;
        outcome_ = std::move(outcome);
    }
    finishedCv_.notify_all();
}

bool WebTransfer::waitFinished(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return finishedCv_.wait_until(lock, deadline, [this] { return finished_; });
}

void WebTransfer::snapshotProgress() {
    downloaded = receivedBytes.load();
    std::int64_t expected = expectedBytes.load();
    // 50 of 200 bytes give 0.25; an unknown length (-1) gives 0, and receiving more than announced
    // is capped at 1.
    progress = expected > 0 ? std::min(1.0f, float(double(downloaded) / double(expected))) : 0.0f;
}

bool WebTransfer::deliver() {
    std::optional<TransferOutcome> outcome;
    {
        std::lock_guard lock(mutex_);
        outcome.swap(outcome_);
    }
    // Empty both before finish() and after an earlier delivery, so an outcome is delivered once.
    if (!outcome) {
        return false;
    }
    snapshotProgress();
    done = true;
    // Overrides the snapshot, which would leave 0 when the length was unknown.
    progress = 1.0f;
    result = outcome->result;
    responseCode = outcome->responseCode;
    error = std::move(outcome->error);
    body = std::move(outcome->body);
    return true;
}

}  // namespace engine
