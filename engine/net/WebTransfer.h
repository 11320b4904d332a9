#pragma once

// Internal to engine_net: the state one request shares between the main thread and the
// transfer thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

// What to fetch and how; fixed once the request is sent.
struct RequestSpec {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutMs = 0;        // 0: no limit
    std::string downloadPath;  // empty: keep the body in memory
    // Longest body kept in memory; a body written to a file is limited by its disk instead.
    std::int64_t maxBodyBytes = WebRequest::DEFAULT_MAX_BODY_BYTES;
    // Set from any thread to make a blocking transfer give up.
    std::shared_ptr<const std::atomic<bool>> cancel;
    std::shared_ptr<CertificateHandler> certificateHandler;
    bool keepAlive = true;
};

// How a transfer ended, as the transfer thread saw it.
struct TransferOutcome {
    WebRequest::Result result = WebRequest::Result::Success;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> body;
};

// Shared by a WebRequest, its operation and the transfer thread.
class WebTransfer {
  public:
    RequestSpec spec;

    // Live counters written by the transfer thread.
    std::atomic<std::int64_t> receivedBytes{0};
    std::atomic<std::int64_t> expectedBytes{-1};
    std::atomic<bool> abortRequested{false};

    // Transfer thread: hands over the outcome (once; later calls are ignored).
    void finish(TransferOutcome outcome);
    // Any thread: waits until finish() ran or the deadline passed; true when finished.
    bool waitFinished(std::chrono::steady_clock::time_point deadline);

    // Main thread: copies the live counters into the view.
    void snapshotProgress();
    // Main thread: moves a handed-over outcome into the view; true when it did.
    bool deliver();

    // The view the main thread reads.
    bool sent = false;
    bool done = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> body;
    std::int64_t downloaded = 0;
    float progress = 0.0f;

  private:
    std::mutex mutex_;
    std::condition_variable finishedCv_;
    std::optional<TransferOutcome> outcome_;
    bool finished_ = false;
};

}  // namespace engine
