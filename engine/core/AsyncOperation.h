#pragma once

#include "engine/core/Event.h"

namespace engine {

// Work that completes on a later frame (an asynchronous scene load). Routines can wait on it.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    // True for a scene load overtaken by another load requested before it switched: it is
    // done when the load that overtook it is, and its scene is never shown.
    bool superseded() const { return superseded_; }
    float progress() const { return progress_; }
    // Raised once, on the main thread, when the work is done.
    Event<AsyncOperation&> completed;

    // Engine side: report progress and completion.
    void setProgress(float p) { progress_ = p; }
    void markSuperseded() { superseded_ = true; }
    void finish() {
        if (done_) {
            return;
        }
        done_ = true;
        progress_ = 1;
        completed.raise(*this);
    }

  private:
    bool done_ = false;
    bool superseded_ = false;
    float progress_ = 0;
};

}  // namespace engine
