/*
 * Forwards module-wide calls to the registry and the curl transfer code. Polling and counting look
 * the registry up without creating it, so before the first request they do nothing and return 0.
 */
#include "engine/net/WebRequests.h"

#include "engine/net/CurlTransfer.h"
#include "engine/net/WebRequestRegistry.h"

namespace engine {

void WebRequests::pollNow() {
    if (WebRequestRegistry* registry = WebRequestRegistry::existing()) {
        registry->poll();
    }
}

int WebRequests::activeCount() {
    WebRequestRegistry* registry = WebRequestRegistry::existing();
    return registry ? registry->activeCount() : 0;
}

void WebRequests::trustCertificatesForTesting(const std::string& path) {
    SetTrustedCertificatesOverride(path);
}

}  // namespace engine
