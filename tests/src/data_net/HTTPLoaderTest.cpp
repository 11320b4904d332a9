/*
 * Tests the coroutine that loads one address and reports text, error and bytes to its listeners.
 * Listen stores the report in the fixture and Run steps frames until it is there, so Listen has to
 * be called before Run, and the report must be reset before another load in the same test. Most
 * addresses point at a local server whose routes give a page, an error, an echoed form, or a
 * response that runs into a limit. Settings and logs go through the harness as game time advances.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/Harness.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/HTTPLoader.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/src/data_net/NetTestSupport.h"

namespace {

using NuvUtils::Data::HTTPLoader;

// Has no behaviour of its own: it exists so that Run has a component to start the loader's
// coroutine on.
struct Runner : engine::Component {};

// One report as a listener saw it, with the game time it came at.
struct Report {
    std::string content;
    std::string error;
    // Unset when an address is refused before any request is made, which is different from an
    // empty body.
    std::optional<std::vector<std::uint8_t>> bytes;
    float at = 0;
};

// A file the test writes, for addresses that point at it.
struct TempFolderFile {
    TempFolderFile(std::string p, const std::string& text) : path(std::move(p)) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // an address to the file is used.
        std::ofstream(path) << text;
    }
    std::string path;
};

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

class HTTPLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.routes().Get("/page", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello page", "text/plain");
        });
        server.routes().Get("/gone", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<h1>gone</h1>", "text/html");
        });
        server.routes().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes both fields, so the answer itself shows that they arrived as form data: name
            // Ana and age 6 give "Ana=6".
            res.set_content(req.get_param_value("name") + "=" + req.get_param_value("age"),
                            "text/plain");
        });
        server.hang("/silent");
        server.endless("/endless");
        server.start();
    }

    // Runs the loader's routine until it reported (or, without listeners, until its request has
    // been delivered and a second has passed). Returns the game time at which the request was
    // delivered.
    float Run(HTTPLoader& loader) {
        runner.StartCoroutine(loader.load());
        // Stays at -1 until the request is seen to be done, and is returned as -1 if an address is
        // refused without one.
        float deliveredAt = -1;
        // EXPECT instead of ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(datanet_test::StepUntil(h, [&] {
            // The request pointer is null before the request is made, so it is tested before
            // isDone is called.
            if (deliveredAt < 0 && loader.loader && loader.loader->isDone()) {
                deliveredAt = engine::Time::time();
            }
            // The second rule ends the wait when nobody listens. Its full second is longer than
            // the half-second delay of a report, so a late report or log line would still be
            // caught.
            return report.has_value() ||
                   (deliveredAt >= 0 && engine::Time::time() > deliveredAt + 1.0f);
        }));
        return deliveredAt;
    }

    void Listen(HTTPLoader& loader) {
        loader.LoadComplete.add([this](HTTPLoader&, const HTTPLoader::HTTPResult& r) {
            // The stored report doubles as a marker: if it is still set when another one arrives,
            // the test fails.
            EXPECT_FALSE(report.has_value()) << "reported twice";
            report = Report{r.content, r.error, r.bytes, engine::Time::time()};
        });
    }

    // Declared before the harness, so that it stops only after the harness has closed the
    // client's kept-alive connections.
    nettest::LocalServer server;
    engine::testing::Harness h;
    // Members are built in the order of declaration, so this object is created with the harness
    // already in place.
    Runner& runner = engine::GameObject::Create("runner").AddComponent<Runner>();
    std::optional<Report> report;
};

TEST_F(HTTPLoaderTest, AddressIsKeptAsGivenUnlessNoCacheIsForced) {
    EXPECT_FALSE(HTTPLoader::forceNoCache());
    EXPECT_EQ(HTTPLoader("http://host/a?b=1").address(), "http://host/a?b=1");

    HTTPLoader::forceNoCache(true);
    struct Case {
        const char* address;
        std::regex shape;
    };
    // The added parameter starts a query with ? or extends an existing one with &. For example,
    // list.json?v=2 can become list.json?v=2&r=731.
    const Case cases[] = {
        {"http://host/list.json", std::regex(R"(http://host/list\.json\?r=(\d+))")},
        {"http://host/list.json?v=2", std::regex(R"(http://host/list\.json\?v=2&r=(\d+))")},
    };
    for (const Case& c : cases) {
        // The number varies from loader to loader, so many are drawn to sample the range, whose
        // ends 1 and 9999 are both allowed.
        for (int i = 0; i < 200; ++i) {
            std::string address = HTTPLoader(c.address).address();
            std::smatch m;
            ASSERT_TRUE(std::regex_match(address, m, c.shape)) << address;
            int r = std::stoi(m[1].str());
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 9999);
        }
    }
}

TEST_F(HTTPLoaderTest, SuccessReportsTextAndBytesHalfASecondAfterTheRequest) {
    HTTPLoader loader(server.url("/page"));
    Listen(loader);
    // No request exists before the load, and the count is then 0 rather than an error.
    EXPECT_EQ(loader.loadedBytes(), 0);
    float deliveredAt = Run(loader);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->content, "hello page");
    EXPECT_EQ(report->error, "");
    EXPECT_EQ(report->bytes, Bytes("hello page"));
    // The small tolerance covers float rounding. The upper bound of 0.5 + 2/60, about 0.533
    // seconds, leaves room for two frames of 1/60 second.
    EXPECT_GE(report->at - deliveredAt, 0.5f - 1e-4f);
    EXPECT_LT(report->at - deliveredAt, 0.5f + 2.0f / 60.0f);
    // The request stays with the loader after the report.
    EXPECT_EQ(loader.loadedBytes(), 10);
}

TEST_F(HTTPLoaderTest, AnErrorStatusReportsTheErrorWithTheErrorPageBytes) {
    HTTPLoader loader(server.url("/gone"));
    Listen(loader);
    Run(loader);
    ASSERT_TRUE(report.has_value());
    // The text stays empty on an error even though the server sent a body. The error page can only
    // be reached through the bytes.
    EXPECT_EQ(report->content, "");
    EXPECT_FALSE(report->error.empty());
    EXPECT_EQ(report->error, loader.loader->error());
    EXPECT_EQ(report->bytes, Bytes("<h1>gone</h1>"));
}

TEST_F(HTTPLoaderTest, AConnectionFailureReportsTheErrorText) {
    nettest::ClosedPort closed;
    HTTPLoader loader("http://127.0.0.1:" + std::to_string(closed.port()) + "/x");
    Listen(loader);
    Run(loader);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->content, "");
    EXPECT_FALSE(report->error.empty());
}

TEST_F(HTTPLoaderTest, FormFieldsArePosted) {
    // Passing fields is what turns the request into a POST, as no method is named.
    HTTPLoader loader(server.url("/form"), {{"name", "Ana"}, {"age", "6"}});
    Listen(loader);
    Run(loader);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->content, "Ana=6");
    EXPECT_EQ(loader.loader->method(), "POST");
}

TEST_F(HTTPLoaderTest, WithoutListenersNothingIsReportedAndNothingLogged) {
    HTTPLoader loader(server.url("/page"));
    Run(loader);
    EXPECT_TRUE(loader.loader->isDone());
    // The coroutine itself stays silent when nobody listens. The warning in the next test comes
    // from calling dispatchEvent directly.
    EXPECT_TRUE(h.logs().entries().empty());
}

TEST_F(HTTPLoaderTest, DispatchEventWarnsWithoutListenersAndReportsOtherwise) {
    engine::WebRequest request = engine::WebRequest::Get(server.url("/gone"));
    request.SendWebRequest();
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return request.isDone(); }));

    // The loader's own address differs from that of the request on purpose: dispatchEvent reports
    // the request it is given, so the bytes of /gone are expected below and not the text of /page.
    HTTPLoader loader(server.url("/page"));
    loader.dispatchEvent(request);
    EXPECT_EQ(h.logs().count(engine::LogType::Warning,
                             "HTTPLoeader will not dispatch event, no listeners!"),
              1);
    Listen(loader);
    loader.dispatchEvent(request);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->error, request.error());
    EXPECT_EQ(report->bytes, Bytes("<h1>gone</h1>"));
}

TEST_F(HTTPLoaderTest, OnlyWebAddressesAreFetched) {
    TempFolderFile secret(h.root() + "/secret.txt", "private");
    for (std::string address : {"file://" + secret.path, std::string("ftp://127.0.0.1/x"),
                                std::string("FILE://") + secret.path, std::string("/etc/hosts")}) {
        SCOPED_TRACE(address);
        // Still holds the previous round's report, which would end Run at once and trip the check
        // against a second report.
        report.reset();
        HTTPLoader loader(address);
        Listen(loader);
        Run(loader);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->content, "");
        EXPECT_EQ(report->error, "Only http and https addresses can be loaded: " + address);
        EXPECT_FALSE(report->bytes.has_value());
        // The refusal comes before a request is created, so Run ends here through the report
        // alone.
        EXPECT_EQ(loader.loader, nullptr);
    }
}

TEST_F(HTTPLoaderTest, RequestsGiveUpAfterTheConfiguredTimeAndBodyLimit) {
    {
        // By default a request is limited, never left to wait for ever.
        HTTPLoader loader(server.url("/page"));
        Run(loader);
        // The request stays with the loader after the load, so the limit it was given can be read
        // from it.
        EXPECT_EQ(loader.loader->timeout, HTTPLoader::DEFAULT_TIMEOUT_SECONDS);
    }
    // Overrides are given as text: a limit of 1 second and one of 100000 bytes. They are set
    // before the next loaders are made.
    NuvUtils::ProductSettings::Override(HTTPLoader::TIMEOUT_SETTING, "1");
    NuvUtils::ProductSettings::Override(HTTPLoader::MAX_BODY_SETTING, "100000");
    {
        HTTPLoader loader(server.url("/silent"));
        Listen(loader);
        Run(loader);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->content, "");
        EXPECT_NE(report->error.find("timed out"), std::string::npos) << report->error;
    }
    report.reset();
    {
        HTTPLoader loader(server.url("/endless"));
        Listen(loader);
        Run(loader);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->content, "");
        // Crossing the body limit gives an error and no text, so the part already received is not
        // passed on as content.
        EXPECT_EQ(report->error, "Response body is larger than the limit of 100000 bytes");
    }
}

}  // namespace
