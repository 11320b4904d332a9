#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

namespace NuvUtils::Data {

// Fetches one address with a GET, or posts form fields to it, and hands the answer to its
// listeners. One loader serves one request; its routine runs on a component of the caller.
class HTTPLoader {
  public:
    // What a finished request gave.
    struct HTTPResult {
        HTTPResult(std::string _content, std::string _error,
                   std::optional<std::vector<std::uint8_t>> _bytes);
        // The body as text; empty on failure.
        std::string content;
        // Empty on success; the request's error text on failure.
        std::string error;
        // The raw body (error pages included), or none.
        std::optional<std::vector<std::uint8_t>> bytes;
    };
    // Listener of LoadComplete.
    using LoadCompleteListener = std::function<void(HTTPLoader& target, const HTTPResult& result)>;

    // Product settings: the longest a request may take, in seconds, and the longest body
    // accepted, in bytes.
    static constexpr const char* TIMEOUT_SETTING = "httpLoaderTimeoutSeconds";
    static constexpr int DEFAULT_TIMEOUT_SECONDS = 30;
    static constexpr const char* MAX_BODY_SETTING = "httpLoaderMaxBodyBytes";
    static constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 64 * 1024 * 1024;

    // When set, each new loader adds a random query parameter so that no cache answers.
    static bool forceNoCache();
    static void forceNoCache(bool value);

    // A GET of `address`.
    explicit HTTPLoader(std::string address);
    // A POST of the form fields `data` to `address`.
    HTTPLoader(std::string address, std::map<std::string, std::string> data);
    ~HTTPLoader();
    HTTPLoader(const HTTPLoader&) = delete;
    HTTPLoader& operator=(const HTTPLoader&) = delete;

    // The address loaded, with the cache-busting parameter when one was added.
    const std::string& address() const { return url; }
    // Body bytes received so far; 0 before the request exists.
    std::int64_t loadedBytes() const;

    // The routine that sends the request and reports it: run it once, on a component of yours.
    // Only http and https addresses are fetched; any other is reported as a failure without a
    // request.
    engine::Routine load();
    // Reports a finished request made elsewhere to the listeners (warns when there are none).
    void dispatchEvent(const engine::WebRequest& _loader);

    // Form fields of a POST; none for a GET.
    std::optional<std::map<std::string, std::string>> formData;
    // The request, once load() has made it; kept after the report.
    std::unique_ptr<engine::WebRequest> loader;
    // Raised once with the outcome of load().
    engine::Event<HTTPLoader&, const HTTPResult&> LoadComplete;

  private:
    std::string url;
    // Lets the routine notice that the loader went away while it waited.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace NuvUtils::Data
