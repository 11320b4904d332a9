/*
 * Runs many web requests at once on a single thread, using a libcurl multi handle. Submitted
 * requests wait in a queue under the mutex; the thread takes the whole queue, starts the requests,
 * drives the sockets, hands out results and sleeps until there is more to do. Other threads touch
 * only the queue, the stop flag and the wake-up call, so the table of running transfers needs no
 * lock.
 */
#include "engine/net/TransferWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/net/CurlTransfer.h"
#include "engine/net/WebTransfer.h"

namespace engine {

struct TransferWorker::Impl {
    struct MultiDeleter {
        void operator()(CURLM* m) const { curl_multi_cleanup(m); }
    };
    struct Running {
        std::shared_ptr<WebTransfer> transfer;
        std::unique_ptr<CurlTransfer> curl;
    };

    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::map<CURL*, Running> running;  // touched by the worker thread only

    // Each way out either finishes the request or enters it in `running`, so none is left without
    // an outcome.
    void start(std::shared_ptr<WebTransfer> transfer) {
        if (transfer->abortRequested) {
            TransferOutcome outcome;
            outcome.result = WebRequest::Result::ConnectionError;
            outcome.error = "Request aborted";
            transfer->finish(std::move(outcome));
            return;
        }
        auto curl = std::make_unique<CurlTransfer>(transfer->spec, &transfer->receivedBytes,
                                                   &transfer->expectedBytes);
        if (curl->setupFailure()) {
            transfer->finish(*curl->setupFailure());
            return;
        }
        CURL* easy = curl->handle();
        if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
            TransferOutcome outcome;
            outcome.result = WebRequest::Result::ConnectionError;
            outcome.error = "Cannot start the transfer";
            transfer->finish(std::move(outcome));
            return;
        }
        running.emplace(easy, Running{std::move(transfer), std::move(curl)});
    }

    // The handle must leave the multi handle before its CurlTransfer is destroyed, which happens
    // when `r` goes out of scope. The entry is erased before finish() is called.
    void stop(std::map<CURL*, Running>::iterator it, bool aborted, CURLcode code) {
        curl_multi_remove_handle(multi.get(), it->first);
        Running r = std::move(it->second);
        running.erase(it);
        r.transfer->finish(aborted ? r.curl->aborted() : r.curl->complete(code));
    }

    void abortRequested() {
        for (auto it = running.begin(); it != running.end();) {
            // stop() erases the entry and invalidates its iterator, so the next one is taken
            // beforehand.
            auto next = std::next(it);
            if (it->second.transfer->abortRequested) {
                stop(it, true, CURLE_OK);
            }
            it = next;
        }
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            auto it = running.find(msg->easy_handle);
            if (it != running.end()) {
                // The result is passed by value because `msg` is no longer valid once stop() has
                // removed the handle.
                stop(it, false, msg->data.result);
            }
        }
    }

    void abortAll() {
        while (!running.empty()) {
            stop(running.begin(), true, CURLE_OK);
        }
    }
};

TransferWorker::TransferWorker() : impl_(std::make_unique<Impl>()) {
    EnsureCurlInitialised();
    impl_->multi.reset(curl_multi_init());
    if (!impl_->multi) {
        throw std::runtime_error("Cannot create the web request worker");
    }
    // Started last, since the thread uses the multi handle from its first pass.
    thread_ = std::thread([this] { run(); });
}

// The thread must have ended before impl_ is destroyed. The wake-up cuts its sleep short so that
// join() does not wait for the poll to time out.
TransferWorker::~TransferWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
}

void TransferWorker::submit(std::shared_ptr<WebTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(transfer));
    }
    wake();
}

// libcurl allows this call from any thread. A wake-up sent just before the poll begins makes that
// poll return at once, so a request queued after the swap in run() is not left waiting.
void TransferWorker::wake() {
    curl_multi_wakeup(impl_->multi.get());
}

void TransferWorker::run() {
    Impl& impl = *impl_;
    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> incoming;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            incoming.swap(queue_);
            stopping = stopping_;
        }
        if (stopping) {
            for (auto& t : incoming) {
                // Marking queued requests as aborted makes start() finish them without opening a
                // connection, so their owners still get an outcome.
                t->abortRequested = true;
                impl.start(std::move(t));
            }
            impl.abortAll();
            return;
        }
        for (auto& t : incoming) {
            impl.start(std::move(t));
        }
        // An abort flag set without a wake-up is noticed on the next pass, as the poll below
        // sleeps for at most 1000 ms.
        impl.abortRequested();
        int stillRunning = 0;
        curl_multi_perform(impl.multi.get(), &stillRunning);
        impl.collectFinished();
        // Sleeps until a socket is ready, a timer of libcurl is due or wake() is called.
        curl_multi_poll(impl.multi.get(), nullptr, 0, 1000, nullptr);
    }
}

}  // namespace engine
