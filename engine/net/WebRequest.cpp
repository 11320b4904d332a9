/*
 * Turns calls on a request object into one state block shared with the transfer thread. The
 * factories and setters fill its spec while it is unsent; SendWebRequest copies in the public
 * settings, marks it sent and passes an operation to the registry. After that the setters throw,
 * and Abort merely raises a flag and wakes the worker. The getters read fields that delivery fills
 * on the main thread, so they take no lock.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/net/CertificateHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestRegistry.h"
#include "engine/net/WebTransfer.h"

namespace engine {
namespace {

// application/x-www-form-urlencoded: letters, digits and "-._~" stay, a space becomes "+",
// every other byte is %XX.
std::string FormEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, because a negative char is out of range for isalnum and would index hex
    // before its start.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26, which gives the digits 2 and
            // 6, so "%26".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool SameHeaderName(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so a name that is merely the beginning of the
    // other does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : state_(std::make_shared<WebTransfer>()) {
    state_->spec.url = std::move(url);
    state_->spec.method = std::move(method);
}

WebRequest WebRequest::Get(const std::string& url) {
    return WebRequest(url, "GET");
}

WebRequest WebRequest::Post(const std::string& url,
                            const std::map<std::string, std::string>& form) {
    WebRequest request(url, "POST");
    std::string body;
    for (const auto& [name, value] : form) {
        // Empty only before the first field, since even an empty name and value leave "=" behind.
        // The fields a: "1 2" and b: "x&y" become "a=1+2&b=x%26y".
        if (!body.empty()) {
            body += '&';
        }
        body += FormEncode(name) + "=" + FormEncode(value);
    }
    request.state_->spec.body = std::move(body);
    request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

WebRequest WebRequest::Post(const std::string& url, std::string body,
                            const std::string& contentType) {
    WebRequest request(url, "POST");
    request.state_->spec.body = std::move(body);
    request.SetRequestHeader("Content-Type", contentType);
    return request;
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Must come before state_ is replaced, because it acts on the old transfer. The
        // self-assignment check above keeps an object from aborting its own request.
        Abort();
        timeout = other.timeout;
        maxBodyBytes = other.maxBodyBytes;
        certificateHandler = std::move(other.certificateHandler);
        state_ = std::move(other.state_);
        operation_ = std::move(other.operation_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

const std::string& WebRequest::url() const {
    return state_->spec.url;
}
const std::string& WebRequest::method() const {
    return state_->spec.method;
}

// Guards the spec, which the transfer thread shares once the request is sent. `what` completes the
// message of the exception.
void WebRequest::requireUnsent(const char* what) const {
    if (state_->sent) {
        throw std::logic_error(std::string("WebRequest has already been sent; ") + what);
    }
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    requireUnsent("its headers cannot be changed");
    // A line break would let the text add headers or a body of its own.
    auto breaksLine = [](const std::string& s) {
        return s.find_first_of("\r\n") != std::string::npos;
    };
    if (name.empty() || name.find(':') != std::string::npos || breaksLine(name) ||
        breaksLine(value)) {
        throw std::invalid_argument("Invalid request header: " + name);
    }
    auto& headers = state_->spec.headers;
    // Names match without regard to case, and a match keeps its place and first spelling: setting
    // "content-type" on a form post changes the value stored under "Content-Type".
    auto it = std::find_if(headers.begin(), headers.end(),
                           [&](const auto& h) { return SameHeaderName(h.first, name); });
    if (it != headers.end()) {
        it->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

void WebRequest::downloadToFile(const std::string& path) {
    requireUnsent("its download target cannot be changed");
    state_->spec.downloadPath = path;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    requireUnsent("it cannot be sent again");
    // Marked before the hand-over, so that setters throw and Abort takes effect from here on. The
    // public fields are copied only now; assigning them later does not reach this transfer.
    state_->sent = true;
    // Whole seconds to milliseconds, 30 giving 30000; zero and negative values both become 0, no
    // limit.
    state_->spec.timeoutMs = timeout > 0 ? long(timeout) * 1000 : 0;
    state_->spec.maxBodyBytes = maxBodyBytes;
    state_->spec.certificateHandler = certificateHandler;
    operation_ = std::make_shared<WebRequestAsyncOperation>(state_);
    WebRequestRegistry::get().send(operation_);
    return operation_;
}

void WebRequest::Abort() {
    // state_ is null in a moved-from object, whose destructor still comes through here. An unsent
    // or already delivered request has nothing to stop.
    if (!state_ || !state_->sent || state_->done) {
        return;
    }
    state_->abortRequested = true;
    // Looks the registry up without creating it, so a request destroyed after the registry does
    // not bring up a new one. The flag is set first, so the woken thread can find it.
    if (WebRequestRegistry* registry = WebRequestRegistry::existing()) {
        registry->wake();
    }
}

bool WebRequest::isDone() const {
    return state_->done;
}
WebRequest::Result WebRequest::result() const {
    return state_->result;
}
const std::string& WebRequest::error() const {
    return state_->error;
}
long WebRequest::responseCode() const {
    return state_->responseCode;
}
// Builds a new string on every call; data() refers to the same bytes without copying.
std::string WebRequest::text() const {
    return std::string(state_->body.begin(), state_->body.end());
}
const std::vector<std::uint8_t>& WebRequest::data() const {
    return state_->body;
}
std::int64_t WebRequest::downloadedBytes() const {
    return state_->downloaded;
}
float WebRequest::downloadProgress() const {
    return state_->progress;
}

bool WebRequest::waitForTesting(double seconds) const {
    // Nothing would ever finish an unsent transfer, so waiting could only use up the time.
    if (!state_->sent) {
        return false;
    }
    // The cast turns fractional seconds into the clock's own ticks, which do not convert
    // implicitly from a double.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
    return state_->waitFinished(deadline);
}

const char* ToString(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::InProgress:
            return "InProgress";
        case WebRequest::Result::Success:
            return "Success";
        case WebRequest::Result::ConnectionError:
            return "ConnectionError";
        case WebRequest::Result::ProtocolError:
            return "ProtocolError";
        case WebRequest::Result::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind is not handled.
    return "Unknown";
}

}  // namespace engine
