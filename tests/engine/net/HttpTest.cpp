/*
 * Checks Http::Get end to end against a real server on 127.0.0.1. A test registers its routes on
 * the fixture's server, starts it, and then compares the ok, status, error and body of the
 * returned response. Get blocks its caller, so the tests for parallel use and for cancelling run
 * it on threads of their own. Handlers run on the server's threads, so anything they capture is
 * shared with the test body.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "tests/engine/net/NetTest.h"
#include "tests/engine/net/TempFolder.h"

using engine::Http;
using engine::HttpResponse;
using nettest::ClosedPort;
using nettest::NetTest;

class HttpTest : public NetTest {};

TEST_F(HttpTest, GetReturnsStatusAndBody) {
    server.routes().Get("/check", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("online", "text/plain");
    });
    server.routes().Get("/none",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.start();

    HttpResponse ok = Http::Get(server.url("/check"), 10, false);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "online");
    EXPECT_EQ(ok.error, "");

    HttpResponse empty = Http::Get(server.url("/none"), 10, false);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.status, 204);
    EXPECT_EQ(empty.body, "");
}

TEST_F(HttpTest, KeepAliveChoosesTheConnectionHeader) {
    std::vector<std::string> connection;
    std::mutex mutex;
    server.routes().Get("/c", [&](const httplib::Request& req, httplib::Response& res) {
        // The handler runs on a server thread while the vector belongs to the test, hence the lock
        // here and again before the checks. The requests go out one after the other, so index 0 is
        // the call without keep-alive and index 1 the call with it.
        std::lock_guard lock(mutex);
        connection.push_back(req.get_header_value("Connection"));
        res.set_content("c", "text/plain");
    });
    server.start();

    EXPECT_TRUE(Http::Get(server.url("/c"), 10, false).ok);
    EXPECT_TRUE(Http::Get(server.url("/c"), 10, true).ok);
    std::lock_guard lock(mutex);
    ASSERT_EQ(connection.size(), 2u);
    EXPECT_EQ(connection[0], "close");
    // Only "close" is ruled out, because a client that keeps the connection may also send no such
    // header, which reads as an empty string.
    EXPECT_NE(connection[1], "close");
}

TEST_F(HttpTest, ErrorStatusFailsWithStatusLineAndBody) {
    server.routes().Get("/gone", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.start();

    HttpResponse response = Http::Get(server.url("/gone"), 10, false);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 404);
    // For an error status the error text is the status line itself, while the body stays readable
    // beside it.
    EXPECT_EQ(response.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(response.body, "not here");
}

TEST_F(HttpTest, RefusedAndSilentServersFail) {
    ClosedPort closed;
    HttpResponse refused =
        Http::Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/", 10, false);
    EXPECT_FALSE(refused.ok);
    // Status 0 means that no HTTP answer arrived at all, unlike the 404 case, where ok is false
    // but the status is set.
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error, "");

    server.hang("/silent");
    server.start();
    // The route holds its answer until the server is destroyed, so only the half-second time-out
    // can end this call.
    HttpResponse silent = Http::Get(server.url("/silent"), 0.5, false);
    EXPECT_FALSE(silent.ok);
    EXPECT_NE(silent.error.find("timed out"), std::string::npos) << silent.error;
}

TEST_F(HttpTest, RedirectsAreFollowedAndFileAddressesRead) {
    server.routes().Get(
        "/from", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/to"); });
    server.routes().Get("/to", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("arrived", "text/plain");
    });
    server.start();
    HttpResponse redirected = Http::Get(server.url("/from"), 10, false);
    EXPECT_TRUE(redirected.ok);
    EXPECT_EQ(redirected.body, "arrived");

    nettest::TempFolder folder;
    // The space in the name goes into the address unescaped, so the file reader has to accept it
    // as it is.
    auto path = folder.path() / "a file.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Get reads it.
    std::ofstream(path) << "local";
    HttpResponse local = Http::Get("file://" + path.string(), 10, false);
    EXPECT_TRUE(local.ok) << local.error;
    EXPECT_EQ(local.body, "local");
}

TEST_F(HttpTest, WorksFromSeveralThreadsAtOnce) {
    server.routes().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1], "text/plain");
    });
    server.start();

    constexpr int kThreads = 6;
    // Sized before the threads start, so each thread writes only its own element and the vector
    // never reallocates under them.
    std::vector<HttpResponse> responses(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value; by reference, a thread could see a later value of the
        // loop variable.
        threads.emplace_back(
            [&, i] { responses[i] = Http::Get(server.url("/n/" + std::to_string(i)), 10, false); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(responses[i].ok) << responses[i].error;
        EXPECT_EQ(responses[i].body, std::to_string(i));
    }
}

TEST_F(HttpTest, BodiesBeyondTheLimitFailAndCancellingStopsTheRequest) {
    server.endless("/endless");
    server.hang("/silent");
    server.start();

    engine::HttpOptions options;
    // 256 * 1024 is 262144, the number the error message below has to contain.
    options.maxBodyBytes = 256 * 1024;
    HttpResponse endless = Http::Get(server.url("/endless"), options);
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.error, "Response body is larger than the limit of 262144 bytes");
    EXPECT_LE(endless.body.size(), size_t(options.maxBodyBytes));

    // The default limit holds as well.
    HttpResponse byDefault = Http::Get(server.url("/endless"), 0, false);
    // The time-out argument is 0 and the body never ends, so the error has to show that the size
    // limit stopped the transfer.
    EXPECT_FALSE(byDefault.ok);
    EXPECT_NE(byDefault.error.find("larger than the limit"), std::string::npos) << byDefault.error;

    // A request without a time-out against a silent server gives up once cancelled.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    options.cancel = cancel;
    HttpResponse silent;
    // The thread writes the response and the test reads it only after join(), so no lock is
    // needed.
    std::thread caller([&] { silent = Http::Get(server.url("/silent"), options); });
    // Gives the request time to reach the server, so that the flag normally meets a transfer that
    // is already waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel->store(true);
    caller.join();
    EXPECT_FALSE(silent.ok);
    EXPECT_EQ(silent.error, "Request aborted");
}
