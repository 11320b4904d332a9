#pragma once

// Internal to engine_net: one libcurl easy handle set up from a RequestSpec. Used by the
// transfer thread (inside a multi handle) and by the blocking Http::Get.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebTransfer.h"

namespace engine {

// Makes sure libcurl is initialised once per process, before its first use.
void EnsureCurlInitialised();

class CurlTransfer {
  public:
    // `received` and `expected` (optional) follow the body as it arrives.
    CurlTransfer(const RequestSpec& spec, std::atomic<std::int64_t>* received = nullptr,
                 std::atomic<std::int64_t>* expected = nullptr);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_.get(); }
    // The request's extra certificate policy, consulted during the TLS handshake.
    const std::shared_ptr<CertificateHandler>& certificateHandler() const {
        return spec_.certificateHandler;
    }
    // Set when the request could not be prepared at all; the transfer must not be started.
    const std::optional<TransferOutcome>& setupFailure() const { return setupFailure_; }
    // Turns libcurl's end code into the outcome and puts a downloaded file in place (or
    // removes the partial one).
    TransferOutcome complete(CURLcode code);
    // The outcome of a cancelled transfer.
    TransferOutcome aborted();

  private:
    struct EasyDeleter {
        void operator()(CURL* c) const { curl_easy_cleanup(c); }
    };
    struct ListDeleter {
        void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    };
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t);
    static CURLcode onSslContext(CURL* easy, void* sslContext, void* self);

    void configure();
    void setupFailed(std::string error);
    void setBodyLimit();
    // Whether `total` body bytes stay within the limit; records why not.
    bool withinLimit(std::int64_t total);
    bool finishFile(bool keep);
    std::string statusText(long code) const;

    RequestSpec spec_;
    std::unique_ptr<curl_slist, ListDeleter> headers_;  // outlives the handle that uses it
    std::unique_ptr<CURL, EasyDeleter> easy_;
    std::atomic<std::int64_t>* received_;
    std::atomic<std::int64_t>* expected_;
    std::vector<std::uint8_t> body_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string partPath_;
    std::string sinkError_;
    // Most body bytes accepted, and how many came so far.
    std::int64_t bodyLimit_ = 0;
    std::int64_t bodyBytes_ = 0;
    std::string limitError_;
    bool cancelled_ = false;
    std::string statusLine_;
    std::optional<TransferOutcome> setupFailure_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// The PEM file the test helper asked to trust, or empty.
std::string TrustedCertificatesOverride();
void SetTrustedCertificatesOverride(const std::string& path);

}  // namespace engine
