/*
 * Stores the shared transfer, so the operation keeps it alive independently of the request.
 */
#include "engine/net/WebRequestAsyncOperation.h"

#include "engine/net/WebTransfer.h"

namespace engine {

WebRequestAsyncOperation::WebRequestAsyncOperation(std::shared_ptr<WebTransfer> transfer)
    : transfer_(std::move(transfer)) {}

}  // namespace engine
