/*
 * Checks the life of a WebRequest from sending to its delivered outcome, against a local server
 * and local files. Sending hands the transfer to a worker; the result stays hidden until the main
 * thread delivers it, through WebRequests::pollNow(), the BeginFrame hook or a reset. Most tests
 * therefore send, call Finish(), which waits for the worker and then polls, and only afterwards
 * check the result. Tests about the delivery itself do these steps by hand. Values captured by
 * handlers are read only after the request has finished.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequests.h"
#include "tests/engine/net/NetTest.h"
#include "tests/engine/net/TempFolder.h"

using engine::WebRequest;
using engine::WebRequests;
using Result = engine::WebRequest::Result;
using nettest::ClosedPort;
using nettest::NetTest;
using nettest::TempFolder;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // A missing file reads as an empty string, so comparing against non-empty text also proves
    // that the file exists. Binary mode keeps the bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Replaces earlier contents; the temporary stream closes the file at the end of the statement,
    // before a request can read it.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

class WebRequestTest : public NetTest {};

TEST_F(WebRequestTest, GetOutcomeBecomesVisibleOnlyWhenDelivered) {
    server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello world", "text/plain");
    });
    server.start();

    WebRequest request = WebRequest::Get(server.url("/hello"));
    auto operation = request.SendWebRequest();
    int completions = 0;
    // The callback runs inside the delivery and already has to see the request as done, so code
    // that waits on the operation can read the result there.
    operation->completed.add([&](engine::AsyncOperation& op) {
        EXPECT_EQ(&op, operation.get());
        EXPECT_TRUE(request.isDone());
        ++completions;
    });

    // This waits for the worker only and delivers nothing, which leaves the request in the state
    // between finished and delivered that the next checks need.
    ASSERT_TRUE(request.waitForTesting(30));
    // Finished on the worker, but the main thread has not delivered it yet.
    EXPECT_FALSE(request.isDone());
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(request.result(), Result::InProgress);
    EXPECT_TRUE(request.data().empty());
    EXPECT_EQ(completions, 0);

    WebRequests::pollNow();
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), "hello world");
    EXPECT_EQ(request.data().size(), 11u);
    EXPECT_EQ(request.downloadedBytes(), 11);
    EXPECT_EQ(completions, 1);

    // A second poll must not deliver again, or callbacks would run twice for one request.
    WebRequests::pollNow();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequests::activeCount(), 0);
}

TEST_F(WebRequestTest, StartOfFrameDeliversAlsoAfterAReset) {
    server.routes().Get("/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("A", "text/plain");
    });
    server.start();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WebRequest request = WebRequest::Get(server.url("/a"));
        request.SendWebRequest();
        ASSERT_TRUE(request.waitForTesting(30));
        // Only the start of a frame delivers. Running the end-of-frame hooks first shows that a
        // finished request stays hidden until then.
        engine::FrameHooks::run(engine::FramePhase::EndOfFrame);
        EXPECT_FALSE(request.isDone());
        engine::FrameHooks::run(engine::FramePhase::BeginFrame);
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.text(), "A");
        // The reset forgets the frame hook; the next request must bring its own.
        engine::Statics::resetAll();
    }
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    struct Case {
        int status;
        const char* error;
    };
    // The expected error is the full status line, with the reason phrase that the server adds for
    // each code.
    const Case cases[] = {
        {404, "HTTP/1.1 404 Not Found"},
        {403, "HTTP/1.1 403 Forbidden"},
        {500, "HTTP/1.1 500 Internal Server Error"},
        {503, "HTTP/1.1 503 Service Unavailable"},
    };
    server.routes().Get(
        R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The captured digits choose the answer: "/status/404" answers with status 404 and the
            // body "error page 404".
            res.status = std::stoi(req.matches[1]);
            res.set_content("error page " + std::string(req.matches[1]), "text/html");
        });
    server.start();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        WebRequest request = WebRequest::Get(server.url("/status/" + std::to_string(c.status)));
        request.SendWebRequest();
        Finish(request);
        EXPECT_EQ(request.result(), Result::ProtocolError);
        EXPECT_EQ(request.responseCode(), c.status);
        EXPECT_EQ(request.error(), c.error);
        EXPECT_EQ(request.text(), "error page " + std::to_string(c.status));
        // An error page is kept like any other body, so the raw bytes and the text have the same
        // length.
        EXPECT_EQ(request.data().size(), request.text().size());
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowed) {
    server.routes().Get(
        "/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/new"); });
    server.routes().Get("/new", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("moved here", "text/plain");
    });
    server.start();

    WebRequest request = WebRequest::Get(server.url("/old"));
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "moved here");
}

TEST_F(WebRequestTest, UnreachableOrInvalidAddressesEndWithAConnectionError) {
    ClosedPort closed;
    // In order: a port that refuses, an empty address, text without a scheme, a scheme without a
    // host, an unclosed IPv6 bracket, a scheme other than HTTP on the refusing port, and a file
    // that does not exist. None of them may throw or hang; each has to end through the normal
    // delivery.
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(closed.port()) + "/",
        "",
        "not an address",
        "http://",
        "http://[::1",
        "ftp://127.0.0.1:" + std::to_string(closed.port()) + "/",
        "file:///nonexistent-folder/nothing.txt",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        WebRequest request = WebRequest::Get(url);
        // Keeps a case that tries the network well below the 30 seconds that Finish() waits.
        request.timeout = 5;
        request.SendWebRequest();
        Finish(request);
        EXPECT_EQ(request.result(), Result::ConnectionError);
        EXPECT_NE(request.error(), "");
        // No HTTP answer was received, so there is no code to report; this is what separates the
        // case from a protocol error.
        EXPECT_EQ(request.responseCode(), 0);
    }
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    server.hang("/silent");
    server.start();

    WebRequest request = WebRequest::Get(server.url("/silent"));
    // One second against the 30 that Finish() allows, so the request's own time-out has to end it;
    // the route itself stays silent until the server goes away.
    request.timeout = 1;
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, FormPostArrivesAsSent) {
    // The names and values cover what form encoding must escape. Sent raw, the "&" in
    // "x&y=z+1%/?#" would start a second field and the "+" would be decoded as a space. The double
    // space and the empty value must survive too.
    const std::map<std::string, std::string> form = {
        {"plain", "value"},
        {"spaced name", "a b  c"},
        {"symbols", "x&y=z+1%/?#"},
        {"utf8", "\xC8\x99i \xC3\xAE"},
        {"empty", ""},
    };
    std::map<std::string, std::string> received;
    std::string contentType;
    server.routes().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        // httplib has already decoded the form into params, so the comparison below is a full
        // round trip from encoding to decoding.
        for (const auto& [name, value] : req.params) {
            received[name] = value;
        }
        contentType = req.get_header_value("Content-Type");
        res.set_content("ok", "text/plain");
    });
    server.start();

    WebRequest request = WebRequest::Post(server.url("/form"), form);
    EXPECT_EQ(request.method(), "POST");
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received, form);
}

TEST_F(WebRequestTest, RawPostBodyAndHeadersArriveAsSent) {
    std::string body = "line one\nline two\r\n";
    // With the 19 bytes of text before it the body has 275 bytes. The zero byte must not cut it
    // short, and line endings must not be converted.
    for (int b = 0; b < 256; ++b) {
        body += char(b);  // every byte value, zero included
    }
    std::string receivedBody, contentType, custom;
    server.routes().Post("/raw", [&](const httplib::Request& req, httplib::Response& res) {
        receivedBody = req.body;
        contentType = req.get_header_value("Content-Type");
        custom = req.get_header_value("X-Custom");
        res.set_content("stored", "text/plain");
    });
    server.start();

    WebRequest request = WebRequest::Post(server.url("/raw"), body, "application/octet-stream");
    request.SetRequestHeader("X-Custom", "first");
    request.SetRequestHeader("x-custom", "second");  // same header, other case: replaces
    // Replaces the content type given to Post(), again regardless of case, so the server must see
    // "text/plain".
    request.SetRequestHeader("content-type", "text/plain");
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.text(), "stored");
    EXPECT_EQ(receivedBody, body);
    EXPECT_EQ(contentType, "text/plain");
    EXPECT_EQ(custom, "second");
}

TEST_F(WebRequestTest, HeadersThatWouldBreakTheRequestAreRefused) {
    WebRequest request = WebRequest::Get("http://127.0.0.1/");
    // A line break in a name or value would end the header line and let the rest pass as a header
    // of its own. A colon would end the name early, and an empty name is no header at all. The
    // setter has to throw at once, so no server is needed here.
    const std::pair<std::string, std::string> bad[] = {
        {"X-Test", "a\r\nInjected: 1"},
        {"X-Test", "a\nb"},
        {"X-Te\r\nst", "a"},
        {"X-Test:", "a"},
        {"", "a"},
    };
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name + "=" + value);
        EXPECT_THROW(request.SetRequestHeader(name, value), std::invalid_argument);
    }
}

TEST_F(WebRequestTest, ASentRequestCannotBeChangedOrSentAgain) {
    server.routes().Get("/x", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("x", "text/plain");
    });
    server.start();
    WebRequest request = WebRequest::Get(server.url("/x"));
    request.SendWebRequest();
    // Nothing has polled yet, so the request still counts as running even if the worker is already
    // through. The three refused calls must also leave it intact, which the success at the end
    // confirms.
    EXPECT_THROW(request.SendWebRequest(), std::logic_error);
    EXPECT_THROW(request.SetRequestHeader("X-Late", "1"), std::logic_error);
    EXPECT_THROW(request.downloadToFile("/tmp/late"), std::logic_error);
    Finish(request);
    EXPECT_EQ(request.result(), Result::Success);
}

TEST_F(WebRequestTest, DownloadToFileWritesTheBodyOnlyOnSuccess) {
    TempFolder folder;
    server.routes().Get("/file", [](const httplib::Request&, httplib::Response& res) {
        // The length is passed because the literal contains a zero byte: 6 + 1 + 4 = 11. Without
        // it the string would end after "binary".
        res.set_content(std::string("binary\0data", 11), "application/octet-stream");
    });
    server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
    });
    server.start();

    auto target = folder.path() / "out.bin";
    // The target exists beforehand, so success has to replace the old contents rather than append
    // to them.
    WriteFile(target, "old contents");
    WebRequest ok = WebRequest::Get(server.url("/file"));
    ok.downloadToFile(target.string());
    ok.SendWebRequest();
    Finish(ok);
    EXPECT_EQ(ok.result(), Result::Success);
    EXPECT_EQ(ReadFile(target), std::string("binary\0data", 11));
    EXPECT_EQ(ok.downloadedBytes(), 11);
    // The body went to the file, so memory holds none of it, although the byte count is still
    // reported.
    EXPECT_TRUE(ok.data().empty());

    WebRequest failed = WebRequest::Get(server.url("/missing"));
    failed.downloadToFile(target.string());
    failed.SendWebRequest();
    Finish(failed);
    EXPECT_EQ(failed.result(), Result::ProtocolError);
    EXPECT_EQ(ReadFile(target), std::string("binary\0data", 11));  // the earlier file stays

    WebRequest refused = WebRequest::Get(server.url("/file"));
    // The server answers 200 here and only the local write fails, which has a result of its own,
    // apart from connection and protocol errors.
    refused.downloadToFile((folder.path() / "no-such-folder" / "out.bin").string());
    refused.SendWebRequest();
    Finish(refused);
    EXPECT_EQ(refused.result(), Result::DataProcessingError);
    EXPECT_NE(refused.error().find("Cannot write file"), std::string::npos) << refused.error();

    // No partial files are left behind.
    int entries = 0;
    // After one success and two failures the folder may hold only the finished download; a
    // leftover under another name would fail the name check and raise the count.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), "out.bin");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(WebRequestTest, FileAddressesCanBeReadAndCopied) {
    TempFolder folder;
    // Both the folder and the file name contain a space and go into the address unescaped.
    auto sourceFolder = folder.path() / "Packaged Files";
    std::filesystem::create_directories(sourceFolder);
    auto source = sourceFolder / "video list.json";
    WriteFile(source, "{\"videos\": []}");

    WebRequest read = WebRequest::Get("file://" + source.string());
    read.SendWebRequest();
    Finish(read);
    EXPECT_EQ(read.result(), Result::Success) << read.error();
    EXPECT_EQ(read.text(), "{\"videos\": []}");

    auto copy = folder.path() / "copy.json";
    // The same source again, this time to a file: a file address has to support downloadToFile()
    // just as HTTP does.
    WebRequest download = WebRequest::Get("file://" + source.string());
    download.downloadToFile(copy.string());
    download.SendWebRequest();
    Finish(download);
    EXPECT_EQ(download.result(), Result::Success) << download.error();
    EXPECT_EQ(ReadFile(copy), "{\"videos\": []}");
}

TEST_F(WebRequestTest, BytesReceivedSoFarAreReportedPerDelivery) {
    server.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(10, "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The first call sends 4 of the 10 announced bytes. The next
                                     // one comes with offset 4 and blocks at the gate, which holds
                                     // the transfer in the middle for as long as the test needs.
                                     if (offset == 0) {
                                         sink.write("abcd", 4);
                                         return true;
                                     }
                                     server.gate().wait();
                                     sink.write("efghij", 6);
                                     return true;
                                 });
    });
    server.start();

    WebRequest request = WebRequest::Get(server.url("/slow"));
    request.SendWebRequest();
    // Bytes that have already arrived do not show before the first poll, so this holds however
    // fast the server is.
    EXPECT_EQ(request.downloadedBytes(), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls until the first piece shows up; the deadline turns a lost piece into a failed check
    // instead of an endless loop.
    while (request.downloadedBytes() < 4 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the network is real time
        WebRequests::pollNow();
    }
    EXPECT_EQ(request.downloadedBytes(), 4);
    // 4 of 10 bytes. The fraction is possible because the response announces its length.
    EXPECT_FLOAT_EQ(request.downloadProgress(), 0.4f);
    EXPECT_FALSE(request.isDone());

    // Releases the handler, which sends the remaining 6 bytes and completes the body.
    server.gate().open();
    Finish(request);
    EXPECT_EQ(request.text(), "abcdefghij");
    EXPECT_EQ(request.downloadedBytes(), 10);
    EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtTheNextDelivery) {
    server.hang("/silent");
    server.start();

    WebRequest request = WebRequest::Get(server.url("/silent"));
    auto operation = request.SendWebRequest();
    int completions = 0;
    operation->completed.add([&](engine::AsyncOperation&) { ++completions; });
    // The server never answers by itself, so only the abort can end the transfer. The completion
    // callback still has to run, and exactly once, so that nothing keeps waiting on an aborted
    // request.
    request.Abort();
    Finish(request);
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, DestroyingARunningRequestAbortsIt) {
    server.hang("/silent");
    server.start();

    // Kept outside the inner block so that the operation can still be watched after its request is
    // gone.
    std::shared_ptr<engine::WebRequestAsyncOperation> operation;
    {
        WebRequest request = WebRequest::Get(server.url("/silent"));
        operation = request.SendWebRequest();
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Finish() needs the request, which no longer exists, so the loop polls by hand until the
    // operation is delivered.
    while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        WebRequests::pollNow();
    }
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(WebRequests::activeCount(), 0);
}

TEST_F(WebRequestTest, ResetCancelsRunningTransfers) {
    server.hang("/silent");
    server.start();

    WebRequest request = WebRequest::Get(server.url("/silent"));
    request.SendWebRequest();
    EXPECT_EQ(WebRequests::activeCount(), 1);
    // The route stays silent until the server is destroyed, so waiting for an answer would hang
    // here. The reset also delivers the outcome itself: the checks below pass without a poll.
    engine::Statics::resetAll();  // must not wait for the server
    EXPECT_EQ(WebRequests::activeCount(), 0);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
}

TEST_F(WebRequestTest, ManyRequestsRunAtOnce) {
    server.routes().Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("n=" + std::string(req.matches[1]), "text/plain");
    });
    server.start();

    std::vector<WebRequest> requests;
    for (int i = 0; i < 24; ++i) {
        requests.push_back(WebRequest::Get(server.url("/echo/" + std::to_string(i))));
        // The vector may reallocate while earlier requests are running, so a request has to
        // survive being relocated after it was sent.
        requests.back().SendWebRequest();
    }
    // Nothing has been delivered yet, so requests whose worker has already finished still count as
    // active.
    EXPECT_EQ(WebRequests::activeCount(), 24);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        // A poll for one request may deliver others as well, so Finish() must also work on a
        // request that is already done.
        Finish(requests[i]);
        EXPECT_EQ(requests[i].result(), Result::Success);
        EXPECT_EQ(requests[i].text(), "n=" + std::to_string(i));
    }
}

TEST_F(WebRequestTest, BodiesBeyondTheLimitEndTheRequestWithAnErrorNamingIt) {
    constexpr std::int64_t limit = 1024 * 1024;
    server.endless("/endless");
    // One byte over the limit, and the length is announced up front, whereas the endless route
    // gives none and can only be caught by counting what arrives.
    server.sized("/announced", size_t(limit) + 1);
    // Exactly at the limit, which has to pass: the limit is the largest size allowed.
    server.sized("/exact", size_t(limit));
    server.start();

    struct Case {
        const char* path;
        bool fits;
    };
    const Case cases[] = {{"/endless", false}, {"/announced", false}, {"/exact", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequest request = WebRequest::Get(server.url(c.path));
        request.maxBodyBytes = limit;
        request.SendWebRequest();
        Finish(request);
        if (c.fits) {
            EXPECT_EQ(request.result(), Result::Success) << request.error();
            EXPECT_EQ(std::int64_t(request.data().size()), limit);
            continue;
        }
        EXPECT_EQ(request.result(), Result::ConnectionError);
        EXPECT_EQ(request.error(), "Response body is larger than the limit of 1048576 bytes");
        // Part of the body may remain after the failure, but never more than the limit.
        EXPECT_LE(std::int64_t(request.data().size()), limit);
    }
}

TEST_F(WebRequestTest, EveryRequestHasABodyLimitByDefault) {
    server.endless("/endless");
    server.start();
    WebRequest request = WebRequest::Get(server.url("/endless"));
    // The default only has to be positive here; zero or less would fail the check before anything
    // is sent.
    EXPECT_GT(request.maxBodyBytes, 0);
    request.SendWebRequest();
    // The test leaves the size of the default limit open, so it allows 120 seconds instead of 30
    // for a longer transfer.
    Finish(request, 120.0);
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_NE(request.error().find("larger than the limit"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, ADownloadLargerThanTheFreeSpaceFailsAndLeavesNoFile) {
    TempFolder folder;
    auto space = std::filesystem::space(folder.path());
    // Announced beyond what the disk holds: refused before the body arrives.
    server.sized("/huge", size_t(space.available) + 1024 * 1024 * 1024);
    server.start();

    auto target = folder.path() / "huge.bin";
    WebRequest request = WebRequest::Get(server.url("/huge"));
    request.downloadToFile(target.string());
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(
        request.error().rfind("Not enough free space for the download to " + target.string(), 0),
        0u)
        << request.error();
    // Neither the target nor a partial file may remain after the refusal.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
