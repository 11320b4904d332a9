/*
 * Runs one web request on a libcurl easy handle, from its options to a finished outcome. The
 * constructor copies the request and configures the handle; while libcurl runs the transfer,
 * static callbacks find the object through their user pointer and collect body, status line and
 * progress. A callback that stops the transfer records the reason in a member first, and
 * complete() reads those members before libcurl's own code. Downloads go to a partial file that is
 * renamed only on success. The caller checks setupFailure() before starting, then ends with
 * complete() or aborted().
 */
#include "engine/net/CurlTransfer.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/core/Statics.h"
#include "engine/net/CertificateHandler.h"

namespace engine {
namespace {

// The path is shared by the whole process and guarded by the mutex, since transfers may be
// configured on several threads. resetRegistered tells whether a reset hook is already pending.
struct TrustOverride {
    std::mutex mutex;
    std::string path;
    bool resetRegistered = false;
};

TrustOverride& trustOverride() {
    static TrustOverride t;
    return t;
}

// Browsers send a typed space in an address as %20; libcurl refuses it outright, which would
// break file:// addresses built from folder names such as "My Company".
std::string EncodeSpaces(const std::string& url) {
    // Nothing but spaces is changed: "a b" becomes "a%20b", while an address already holding "%20"
    // passes through and is not escaped twice.
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        if (c == ' ') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

// Reason phrases for status lines that carry none (HTTP/2 sends only the number).
const char* ReasonPhrase(long code) {
    static const std::pair<long, const char*> phrases[] = {
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    };
    for (const auto& [known, phrase] : phrases) {
        if (known == code) {
            return phrase;
        }
    }
    return nullptr;
}

// Reserves one process-wide slot for application data on SSL contexts, at the first call. OpenSSL
// returns -1 when it cannot, which onSslContext checks before using the index.
int SslContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// Runs for every certificate of the chain after OpenSSL checked it; only the server's own
// certificate (depth 0) goes to the handler, and only when the chain already passed.
int VerifyWithHandler(int preverifyOk, X509_STORE_CTX* store) {
    if (!preverifyOk || X509_STORE_CTX_get_error_depth(store) != 0) {
        return preverifyOk;
    }
    // OpenSSL passes no user pointer to this callback, so the transfer is found step by step:
    // store context to connection, connection to its SSL_CTX, and from there the slot that
    // onSslContext filled.
    auto* ssl =
        static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* self = ssl ? static_cast<CurlTransfer*>(
                           SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), SslContextIndex()))
                     : nullptr;
    if (!self || !self->certificateHandler()) {
        return preverifyOk;
    }
    X509* cert = X509_STORE_CTX_get_current_cert(store);
    // Called with a null output, i2d_X509 only measures the encoding. The second call writes it
    // and advances the pointer it is given, hence the separate `out`. A missing certificate or a
    // failed encoding leaves `accepted` false, so the connection is refused.
    int length = cert ? i2d_X509(cert, nullptr) : -1;
    bool accepted = false;
    if (length > 0) {
        std::vector<std::uint8_t> der(static_cast<size_t>(length));
        unsigned char* out = der.data();
        i2d_X509(cert, &out);
        try {
            accepted = self->certificateHandler()->ValidateCertificate(der);
        } catch (...) {
            accepted = false;  // a failing policy must not let the connection through
        }
    }
    if (!accepted) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    return 1;
}

}  // namespace

// Transfers can be created on different threads at the same time; call_once makes the latecomers
// wait until the global setup is complete.
void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string TrustedCertificatesOverride() {
    auto& t = trustOverride();
    std::lock_guard lock(t.mutex);
    return t.path;
}

// The flag is tested and set under one lock, so of two simultaneous callers only one registers the
// hook; the registration itself runs after the lock is released. The hook clears the flag together
// with the path, so the next call after a reset registers again.
void SetTrustedCertificatesOverride(const std::string& path) {
    auto& t = trustOverride();
    bool registerReset = false;
    {
        std::lock_guard lock(t.mutex);
        t.path = path;
        registerReset = !t.resetRegistered;
        t.resetRegistered = true;
    }
    if (registerReset) {
        Statics::registerReset([] {
            auto& t = trustOverride();
            std::lock_guard lock(t.mutex);
            t.path.clear();
            t.resetRegistered = false;
        });
    }
}

// Failures are recorded in setupFailure_, not thrown. When no handle could be created, handle()
// returns null, which is why callers look at setupFailure() first.
CurlTransfer::CurlTransfer(const RequestSpec& spec, std::atomic<std::int64_t>* received,
                           std::atomic<std::int64_t>* expected)
    : spec_(spec), received_(received), expected_(expected) {
    EnsureCurlInitialised();
    easy_.reset(curl_easy_init());
    if (!easy_) {
        setupFailed("Cannot create a transfer");
        return;
    }
    configure();
}

// Covers a transfer destroyed without complete() or aborted(): its partial file is closed and
// removed. After either of those calls this does nothing.
CurlTransfer::~CurlTransfer() {
    finishFile(false);
}

// The first failure is kept, as later ones may only be its consequences.
void CurlTransfer::setupFailed(std::string error) {
    if (setupFailure_) {
        return;
    }
    TransferOutcome outcome;
    outcome.result = WebRequest::Result::ConnectionError;
    outcome.error = std::move(error);
    setupFailure_ = std::move(outcome);
}

// libcurl copies string options, so the local `url` may go away when this returns. It keeps only
// the pointer to the error buffer, which is therefore a member.
void CurlTransfer::configure() {
    CURL* c = easy_.get();
    const std::string url = EncodeSpaces(spec_.url);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a process
    // where transfers run on several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // file:// is for packaged files the program names itself; a server may only redirect
    // to the web.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string trusted = TrustedCertificatesOverride();
    if (!trusted.empty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, trusted.c_str());
        // Dropping the default certificate directory makes the given file replace the usual
        // authorities instead of adding to them.
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
    if (spec_.timeoutMs > 0) {
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, spec_.timeoutMs);
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    // libcurl leaves progress callbacks off by default. Without this line onProgress would not
    // run, and neither cancelling nor the early check of the announced size would work.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    curl_slist* list = nullptr;
    // curl_slist_append returns null on failure and leaves the old list intact, so `list` is
    // replaced only on success; otherwise the lines gathered so far would leak.
    auto append = [&list](const std::string& line) {
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) {
            list = grown;
        }
    };
    if (spec_.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
        // without a size it would stop at the first zero byte.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(spec_.body.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, spec_.body.data());
        append("Expect:");  // no 100-continue round trip before larger bodies
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : spec_.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!spec_.keepAlive) {
        append("Connection: close");
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    }
    // libcurl does not copy the header list, so headers_ owns it for the life of the transfer.
    headers_.reset(list);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers_.get());

    if (spec_.certificateHandler) {
        // Every connection must pass through the handler: no reused connection and no resumed
        // TLS session, which would skip the certificate check.
        curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, this);
        if (curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::onSslContext) !=
            CURLE_OK) {
            setupFailed("Certificate handlers are not supported by this TLS library");
            return;
        }
    }

    setBodyLimit();
    // The body goes to a neighbour of the target, "a.zip.part" for "a.zip", so an existing target
    // stays untouched until the download is complete. Opening it here makes an unwritable path
    // fail before any network traffic. Clearing partPath_ on failure leaves finishFile nothing to
    // remove.
    if (!spec_.downloadPath.empty()) {
        partPath_ = spec_.downloadPath + ".part";
        file_.reset(std::fopen(partPath_.c_str(), "wb"));
        if (!file_) {
            TransferOutcome outcome;
            outcome.result = WebRequest::Result::DataProcessingError;
            outcome.error = "Cannot write file " + spec_.downloadPath + ": " + std::strerror(errno);
            setupFailure_ = std::move(outcome);
            partPath_.clear();
        }
    }
}

// A body kept in memory is limited by the request, with a negative limit treated as 0. A download
// is limited by the free space measured once, before it starts; a bare name such as "a.bin" has no
// parent folder, so the working directory is measured.
void CurlTransfer::setBodyLimit() {
    if (spec_.downloadPath.empty()) {
        bodyLimit_ = std::max<std::int64_t>(0, spec_.maxBodyBytes);
        return;
    }
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(spec_.downloadPath).parent_path();
    std::filesystem::space_info space =
        std::filesystem::space(folder.empty() ? std::filesystem::path(".") : folder, ec);
    // A disk that cannot tell its free space leaves the write errors to stop the transfer.
    bodyLimit_ =
        ec ? std::numeric_limits<std::int64_t>::max()
           : std::int64_t(std::min<std::uintmax_t>(
                 space.available, std::uintmax_t(std::numeric_limits<std::int64_t>::max())));
}

// The limit itself is allowed: with 1000, a total of 1000 passes and 1001 is refused. The message
// is kept for complete(), because libcurl's own code would not tell that a limit was the cause.
bool CurlTransfer::withinLimit(std::int64_t total) {
    if (total <= bodyLimit_) {
        return true;
    }
    if (limitError_.empty()) {
        limitError_ = spec_.downloadPath.empty()
                          ? "Response body is larger than the limit of " +
                                std::to_string(bodyLimit_) + " bytes"
                          : "Not enough free space for the download to " + spec_.downloadPath +
                                " (" + std::to_string(bodyLimit_) + " bytes free)";
    }
    return false;
}

// The limit is checked before anything is stored, so a chunk that crosses it is dropped whole:
// with a limit of 10 and 8 bytes received, a chunk of 4 would make 12 and is refused. The shared
// counter moves only after the chunk has been stored.
size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t n = size * count;
    if (!t->withinLimit(t->bodyBytes_ + std::int64_t(n))) {
        return 0;  // makes libcurl stop with a write error
    }
    t->bodyBytes_ += std::int64_t(n);
    if (t->file_) {
        if (std::fwrite(data, 1, n, t->file_.get()) != n) {
            t->sinkError_ =
                "Cannot write file " + t->spec_.downloadPath + ": " + std::strerror(errno);
            return 0;  // makes libcurl stop with a write error
        }
    } else {
        t->body_.insert(t->body_.end(), data, data + n);
    }
    if (t->received_) {
        t->received_->fetch_add(std::int64_t(n));
    }
    return n;
}

// libcurl passes one header line at a time without a terminating zero, hence the explicit length.
// Returning anything but `n` would end the transfer.
size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new answer (after a redirect or an interim 1xx): its status line replaces the last.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
            line.pop_back();
        }
        t->statusLine_ = line;
    }
    return n;
}

// libcurl also calls this while no data is moving, so a stalled transfer can still be cancelled.
// dlTotal stays 0 while the length is unknown; then the check in onBody enforces the limit.
int CurlTransfer::onProgress(void* self, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<CurlTransfer*>(self);
    if (t->spec_.cancel && t->spec_.cancel->load()) {
        t->cancelled_ = true;
        return 1;  // makes libcurl stop at once
    }
    // An announced body that cannot fit fails before any of it is received.
    if (dlTotal > 0 && !t->withinLimit(std::int64_t(dlTotal))) {
        return 1;
    }
    if (t->expected_ && dlTotal > 0) {
        t->expected_->store(std::int64_t(dlTotal));
    }
    return 0;
}

// libcurl calls this while preparing a new TLS connection. If the transfer cannot be stored in the
// context, an error is returned, because VerifyWithHandler would otherwise find no handler and
// accept the chain without it.
CURLcode CurlTransfer::onSslContext(CURL*, void* sslContext, void* self) {
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    if (SslContextIndex() < 0 || !SSL_CTX_set_ex_data(ctx, SslContextIndex(), self)) {
        return CURLE_SSL_CERTPROBLEM;
    }
    // Keep the mode libcurl chose (peer verification on) and only add the handler's say.
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), &VerifyWithHandler);
    return CURLE_OK;
}

// Adds a phrase only where the status line lacks one: "HTTP/2 404" becomes "HTTP/2 404 Not Found",
// while a server's own wording is kept. A code missing from the table leaves the line as it is.
std::string CurlTransfer::statusText(long code) const {
    std::string line = statusLine_.empty() ? "HTTP/1.1 " + std::to_string(code) : statusLine_;
    std::istringstream words(line);
    std::string version, status, reason;
    words >> version >> status >> reason;
    if (reason.empty()) {
        if (const char* phrase = ReasonPhrase(code)) {
            line += " ";
            line += phrase;
        }
    }
    return line;
}

// Emptying partPath_ marks the file as dealt with, so a second call, such as the destructor's,
// returns at once. Returns false only when a file that should be kept could not be put in place;
// sinkError_ then says why.
bool CurlTransfer::finishFile(bool keep) {
    if (partPath_.empty()) {
        return true;
    }
    const std::string part = std::move(partPath_);
    partPath_.clear();
    bool ok = true;
    if (file_) {
        std::FILE* f = file_.release();
        // fclose writes out buffered data, so a full disk may show up only here. For a file about
        // to be discarded that no longer matters.
        if (std::fclose(f) != 0 && keep) {
            sinkError_ = "Cannot write file " + spec_.downloadPath + ": " + std::strerror(errno);
            ok = false;
        }
    }
    std::error_code ec;
    if (keep && ok) {
        // The rename comes after the close, when all data has been handed over, and replaces an
        // existing target.
        std::filesystem::rename(part, spec_.downloadPath, ec);
        if (!ec) {
            return true;
        }
        sinkError_ = "Cannot write file " + spec_.downloadPath + ": " + ec.message();
        ok = false;
    }
    std::filesystem::remove(part, ec);
    return ok;
}

// The order of the tests matters. A callback that stops the transfer makes libcurl report a
// general write or abort error, so the recorded reasons are looked at first. Call it once, as the
// body is moved out.
TransferOutcome CurlTransfer::complete(CURLcode code) {
    TransferOutcome outcome;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    if (cancelled_) {
        outcome.result = WebRequest::Result::ConnectionError;
        outcome.error = "Request aborted";
    } else if (!limitError_.empty()) {
        outcome.result = WebRequest::Result::ConnectionError;
        outcome.error = limitError_;
    } else if (!sinkError_.empty()) {
        outcome.result = WebRequest::Result::DataProcessingError;
        outcome.error = sinkError_;
    } else if (code != CURLE_OK) {
        outcome.result = WebRequest::Result::ConnectionError;
        outcome.error = errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code);
    } else if (outcome.responseCode >= 400) {
        outcome.result = WebRequest::Result::ProtocolError;
        outcome.error = statusText(outcome.responseCode);
    }
    bool keep = outcome.result == WebRequest::Result::Success;
    // A request that succeeded on the network still fails if its file cannot be closed or renamed.
    if (!finishFile(keep) && keep) {
        outcome.result = WebRequest::Result::DataProcessingError;
        outcome.error = sinkError_;
    }
    outcome.body = std::move(body_);
    return outcome;
}

TransferOutcome CurlTransfer::aborted() {
    finishFile(false);
    TransferOutcome outcome;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    outcome.result = WebRequest::Result::ConnectionError;
    outcome.error = "Request aborted";
    return outcome;
}

}  // namespace engine
