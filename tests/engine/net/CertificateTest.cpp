/*
 * Checks how requests treat TLS servers, using a local server with a certificate made for the
 * test. Acceptance has two stages: the certificate must first pass the normal trust and host
 * check, and only then is an optional handler asked, which can refuse but not overrule. Tests add
 * trust through WebRequests before sending, and wait with Finish before they read a result.
 */
#include "engine/net/CertificateHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/core/Statics.h"
#include "engine/net/Http.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "tests/engine/net/NetTest.h"
#include "tests/engine/net/TestCertificate.h"

using engine::WebRequest;
using engine::WebRequests;
using Result = engine::WebRequest::Result;
using nettest::LocalServer;
using nettest::NetTest;
using nettest::TestCertificate;

namespace {

// Records what it was shown and answers as told.
class RecordingHandler : public engine::CertificateHandler {
  public:
    explicit RecordingHandler(bool accept) : accept_(accept) {}
    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override {
        // The lock allows the call to arrive on a different thread from the test, which reads the
        // same fields through calls() and seen(). accept_ needs none, as it is not changed after
        // construction.
        std::lock_guard lock(mutex_);
        ++calls_;
        seen_ = certificateData;
        return accept_;
    }
    int calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Returns a copy, because a reference would be read after the lock is released.
    std::vector<std::uint8_t> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    bool accept_;
    std::mutex mutex_;
    int calls_ = 0;
    std::vector<std::uint8_t> seen_;
};

}  // namespace

// A TLS server with a certificate made for this test: untrusted unless the test says so.
class CertificateTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        tls = std::make_unique<LocalServer>(certificate.certFile(), certificate.keyFile());
        tls->routes().Get("/secret", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("over tls", "text/plain");
        });
        tls->start();
    }
    void TearDown() override {
        NetTest::TearDown();
        tls.reset();
    }

    // The request is already sent when it is returned, so trust has to be set up before this call.
    // Without a handler, only the built-in check decides.
    WebRequest fetch(std::shared_ptr<engine::CertificateHandler> handler = nullptr) {
        WebRequest request = WebRequest::Get(tls->url("/secret"));
        request.timeout = 10;
        request.certificateHandler = std::move(handler);
        request.SendWebRequest();
        return request;
    }

    // Declared before tls and so destroyed after it, which keeps the certificate in existence as
    // long as the server made from its files.
    TestCertificate certificate;
    std::unique_ptr<LocalServer> tls;
};

TEST_F(CertificateTest, SelfSignedServerIsRefused) {
    auto handler = std::make_shared<RecordingHandler>(true);
    WebRequest plain = fetch();
    WebRequest withHandler = fetch(handler);  // an accepting handler cannot overrule the check
    Finish(plain);
    Finish(withHandler);
    for (WebRequest* request : {&plain, &withHandler}) {
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->text(), "");
    }
    // Zero calls show that the handler is not even consulted once the built-in check has failed.
    EXPECT_EQ(handler->calls(), 0);

    // The blocking interface has to refuse the same server, as it applies the check as well.
    engine::HttpResponse blocking = engine::Http::Get(tls->url("/secret"), 10, false);
    EXPECT_FALSE(blocking.ok);
    EXPECT_NE(blocking.error, "");
}

TEST_F(CertificateTest, TrustedServerIsAcceptedAndShownToTheHandler) {
    WebRequests::trustCertificatesForTesting(certificate.certFile());
    auto handler = std::make_shared<RecordingHandler>(true);
    WebRequest first = fetch(handler);
    Finish(first);
    EXPECT_EQ(first.result(), Result::Success) << first.error();
    EXPECT_EQ(first.text(), "over tls");
    // The handler receives the server certificate in its binary DER form, byte for byte.
    EXPECT_EQ(handler->seen(), certificate.der());

    // A second request makes a new connection, so the handler decides again.
    WebRequest second = fetch(handler);
    Finish(second);
    EXPECT_EQ(second.result(), Result::Success) << second.error();
    EXPECT_EQ(handler->calls(), 2);

    EXPECT_TRUE(engine::Http::Get(tls->url("/secret"), 10, false).ok);
}

TEST_F(CertificateTest, HandlerRefusalEndsWithAConnectionError) {
    WebRequests::trustCertificatesForTesting(certificate.certFile());
    WebRequest warmUp = fetch();  // leaves a reusable connection behind
    Finish(warmUp);
    ASSERT_EQ(warmUp.result(), Result::Success) << warmUp.error();

    auto handler = std::make_shared<RecordingHandler>(false);
    // The server was just reached successfully, and that connection could be reused. Doing so
    // would skip the handshake and with it the handler, so the single call counted below proves
    // that the handler was asked.
    WebRequest refused = fetch(handler);
    Finish(refused);
    EXPECT_EQ(refused.result(), Result::ConnectionError);
    EXPECT_EQ(refused.text(), "");
    EXPECT_EQ(handler->calls(), 1);
}

TEST_F(CertificateTest, TrustedCertificateForAnotherHostIsRefused) {
    TestCertificate other("DNS:example.test");
    LocalServer wrongHost(other.certFile(), other.keyFile());
    wrongHost.routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("should not be read", "text/plain");
    });
    wrongHost.start();
    // Trusting this certificate leaves the host name as the only ground for refusal: it is issued
    // for example.test, but the server is reached under another name.
    WebRequests::trustCertificatesForTesting(other.certFile());

    WebRequest request = WebRequest::Get(wrongHost.url("/"));
    request.timeout = 10;
    request.SendWebRequest();
    Finish(request);
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.text(), "");
}

TEST_F(CertificateTest, TrustOverrideEndsWithTheReset) {
    WebRequests::trustCertificatesForTesting(certificate.certFile());
    // Trust is held in resettable static state. After the reset, the same fetch that succeeds with
    // a trusted certificate must fail again, so one test's trust does not carry over into the
    // next.
    engine::Statics::resetAll();
    WebRequest request = fetch();
    Finish(request);
    EXPECT_EQ(request.result(), Result::ConnectionError);
}
