#include "engine/net/WebRequestAsyncOperation.h"

#include "engine/net/WebTransfer.h"

namespace engine {

WebRequestAsyncOperation::WebRequestAsyncOperation(std::shared_ptr<WebTransfer> transfer)
    : transfer_(std::move(transfer)) {}

bool WebRequestAsyncOperation::isDone() const {
    return transfer_->done;
}

float WebRequestAsyncOperation::progress() const {
    return transfer_->progress;
}

}  // namespace engine
