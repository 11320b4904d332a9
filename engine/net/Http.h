#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Outcome of a blocking HTTP GET.
struct HttpResponse {
    bool ok = false;    // an answer arrived and its status is not an error (below 400)
    long status = 0;    // status of the last answer (after redirects); 0 when none arrived
    std::string body;   // body of the last answer, error pages included
    std::string error;  // empty when ok; otherwise why the request failed
};

// How a blocking GET behaves.
struct HttpOptions {
    // Longest time the whole request may take; 0 or less: no limit.
    double timeoutSeconds = 0;
    // False asks the server to close the connection after answering.
    bool keepAlive = true;
    // Longest body accepted: a longer one (announced or arriving) fails the request with an
    // error that names the limit.
    std::int64_t maxBodyBytes = 1024 * 1024;
    // When set (from any thread) while the request runs, it gives up within a fraction of a
    // second with the error "Request aborted".
    std::shared_ptr<const std::atomic<bool>> cancel;
};

// Plain blocking HTTP for code that runs on a thread of its own (the main thread uses
// WebRequest instead). Certificates are verified and redirects followed as for WebRequest.
class Http {
  public:
    // Fetches `url`, giving up after `timeoutSeconds` (0 or less: no limit). With `keepAlive`
    // false the request asks the server to close the connection after answering. The body limit
    // is HttpOptions' default.
    static HttpResponse Get(const std::string& url, double timeoutSeconds, bool keepAlive = true);
    static HttpResponse Get(const std::string& url, const HttpOptions& options);
};

}  // namespace engine
