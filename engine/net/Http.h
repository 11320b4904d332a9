#pragma once

#include <string>

namespace engine {

// Outcome of a blocking HTTP GET.
struct HttpResponse {
    bool ok = false;    // an answer arrived and its status is not an error (below 400)
    long status = 0;    // status of the last answer (after redirects); 0 when none arrived
    std::string body;   // body of the last answer, error pages included
    std::string error;  // empty when ok; otherwise why the request failed
};

// Plain blocking HTTP for code that runs on a thread of its own (the main thread uses
// WebRequest instead). Certificates are verified and redirects followed as for WebRequest.
class Http {
  public:
    // Fetches `url`, giving up after `timeoutSeconds` (0 or less: no limit). With `keepAlive`
    // false the request asks the server to close the connection after answering.
    static HttpResponse Get(const std::string& url, double timeoutSeconds, bool keepAlive = true);
};

}  // namespace engine
