#pragma once

#include "engine/core/Event.h"

namespace engine {

// Work that completes on a later frame (an asynchronous scene load). Routines can wait on it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Raised once, on the main thread, when the work is done.
    Event<AsyncOperation&> completed;

    // Engine side: report progress and completion.
    void setProgress(float p) { progress_ = p; }
    void finish() {
        if (done_) {
            return;
        }
        done_ = true;
        progress_ = 1;
        completed.invoke(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0;
};

}  // namespace engine
