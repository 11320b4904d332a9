#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {

class WebTransfer;

// The handle SendWebRequest() gives back: polled once per frame by whoever waits for the
// request (a routine, a component's Update).
class WebRequestAsyncOperation {
  public:
    // Made by WebRequest::SendWebRequest().
    explicit WebRequestAsyncOperation(std::shared_ptr<WebTransfer> transfer);

    // True once the outcome has been delivered to the main thread.
    bool isDone() const;
    // Share of the body received, 1 once done.
    float progress() const;

    // Raised on the main thread when the outcome is delivered; never inside SendWebRequest(),
    // so listeners added right after sending are always in time.
    Event<WebRequestAsyncOperation&> completed;

    // The shared transfer state (used inside this module).
    const std::shared_ptr<WebTransfer>& transfer() const { return transfer_; }

  private:
    std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace engine
