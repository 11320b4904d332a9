#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class CertificateHandler;
class WebRequestAsyncOperation;
class WebTransfer;

// One HTTP(S) or file:// request made from the main thread. The transfer runs on a worker
// thread; its outcome becomes visible here only when finished transfers are delivered at the
// start of a frame (or by WebRequests::pollNow()), so a frame never sees a request change
// half-way. TLS certificates are always verified and redirects are followed.
class WebRequest {
  public:
    // How a request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // A GET of `url`.
    static WebRequest Get(const std::string& url);
    // A POST of form fields, sent as application/x-www-form-urlencoded.
    static WebRequest Post(const std::string& url, const std::map<std::string, std::string>& form);
    // A POST of a raw body with the given content type.
    static WebRequest Post(const std::string& url, std::string body,
                           const std::string& contentType);

    // Moving hands the request on; the moved-from object may only be assigned or destroyed.
    // Assigning over a running request aborts it.
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    // Destroying a request that is still running aborts it.
    ~WebRequest();

    // Bodies kept in memory are cut off beyond this many bytes unless a request says otherwise.
    static constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 64 * 1024 * 1024;

    // Seconds the whole transfer may take before it fails with a connection error; 0: no limit.
    int timeout = 0;
    // Longest body kept in memory: a longer one (announced or arriving) ends the request with a
    // connection error that names the limit, so a server cannot exhaust memory. A body written
    // to a file (downloadToFile) is limited by the free space on the file's disk instead.
    std::int64_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    // Extra certificate policy; none leaves the standard verification alone.
    std::shared_ptr<CertificateHandler> certificateHandler;

    // The address as given.
    const std::string& url() const;
    // "GET" or "POST".
    const std::string& method() const;
    // Sets (or replaces) a request header. Names and values must not contain line breaks.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Writes the body to `path` instead of memory. The file appears (replacing any old one)
    // only when the request succeeds; otherwise an old file is left as it was. A body that is
    // announced or grows larger than the disk's free space ends the request with a connection
    // error.
    void downloadToFile(const std::string& path);

    // Starts the transfer. A request is sent once; a second call throws std::logic_error.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Cancels a running transfer: it ends with a connection error "Request aborted" at the
    // next delivery.
    void Abort();

    // True once the outcome has been delivered to the main thread.
    bool isDone() const;
    // How the request ended; InProgress until delivered.
    Result result() const;
    // Why the request failed ("HTTP/1.1 404 Not Found" for an error status); empty on success.
    const std::string& error() const;
    // Status of the last answer; 0 before an answer and for file:// addresses.
    long responseCode() const;
    // The body as text (UTF-8), error pages included; empty when downloading to a file.
    std::string text() const;
    // The body as bytes.
    const std::vector<std::uint8_t>& data() const;
    // Body bytes received so far, as of the last delivery.
    std::int64_t downloadedBytes() const;
    // Share of the body received (0 to 1) as of the last delivery; 0 while the length is unknown.
    float downloadProgress() const;

    // Test helper: blocks until the worker has finished the transfer or `seconds` have passed,
    // without delivering it (call WebRequests::pollNow() for that). True when finished.
    bool waitForTesting(double seconds) const;

  private:
    WebRequest(std::string url, std::string method);
    void requireUnsent(const char* what) const;

    std::shared_ptr<WebTransfer> state_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
};

// Name of a result kind: "InProgress", "Success", "ConnectionError", "ProtocolError",
// "DataProcessingError".
const char* ToString(WebRequest::Result result);

}  // namespace engine
