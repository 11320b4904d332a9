/*
 * Fetches an address on the calling thread by running one CurlTransfer from start to end. Options
 * are translated into a request, and the outcome is copied into a plain response; a failed setup
 * skips the network and is reported the same way.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cmath>

#include "engine/net/CurlTransfer.h"

namespace engine {

HttpResponse Http::Get(const std::string& url, double timeoutSeconds, bool keepAlive) {
    HttpOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.keepAlive = keepAlive;
    return Get(url, options);
}

HttpResponse Http::Get(const std::string& url, const HttpOptions& options) {
    RequestSpec spec;
    spec.url = url;
    spec.keepAlive = options.keepAlive;
    // Rounded to whole milliseconds but at least 1, because 0 means no limit: 1.5 s gives 1500,
    // and 0.0004 s gives 1, not an endless wait.
    spec.timeoutMs =
        options.timeoutSeconds > 0 ? std::max(1L, std::lround(options.timeoutSeconds * 1000.0)) : 0;
    spec.maxBodyBytes = options.maxBodyBytes;
    spec.cancel = options.cancel;
    CurlTransfer transfer(spec);
    TransferOutcome outcome = transfer.setupFailure()
                                  ? *transfer.setupFailure()
                                  : transfer.complete(curl_easy_perform(transfer.handle()));
    HttpResponse response;
    response.ok = outcome.result == WebRequest::Result::Success;
    response.status = outcome.responseCode;
    response.body.assign(outcome.body.begin(), outcome.body.end());
    response.error = std::move(outcome.error);
    return response;
}

}  // namespace engine
