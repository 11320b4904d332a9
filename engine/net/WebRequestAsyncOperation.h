#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebTransfer;

// The handle SendWebRequest() gives back. Routines can `co_await` it; others poll isDone()
// once per frame or listen to `completed`, which is raised on the main thread when the
// outcome is delivered and never inside SendWebRequest(), so listeners added right after
// sending are always in time.
class WebRequestAsyncOperation : public AsyncOperation {
  public:
    // Made by WebRequest::SendWebRequest().
    explicit WebRequestAsyncOperation(std::shared_ptr<WebTransfer> transfer);

    // The shared transfer state (used inside this module).
    const std::shared_ptr<WebTransfer>& transfer() const { return transfer_; }

  private:
    std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace engine
