#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/testing/Harness.h"
#include "tests/engine/net/LocalServer.h"

using engine::WebRequest;

namespace {

// Fetches one address from a routine, as the system's loaders do.
class Fetcher : public engine::Component {
  public:
    std::string url;
    std::optional<WebRequest> request;
    std::string received;
    int resumedFrame = -1;

    engine::Routine Fetch() {
        request.emplace(WebRequest::Get(url));
        co_await request->SendWebRequest();
        received = request->text();
        resumedFrame = engine::Time::frameCount();
    }
};

}  // namespace

TEST(WebRequestRoutine, RoutineResumesInTheFrameThatDeliversTheOutcome) {
    nettest::LocalServer server;  // outlives the harness, whose reset closes connections
    server.routes().Get("/page", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("page text", "text/plain");
    });
    server.start();
    engine::testing::Harness h;

    auto& fetcher = engine::GameObject::Create("fetcher").AddComponent<Fetcher>();
    fetcher.url = server.url("/page");
    fetcher.StartCoroutine(fetcher.Fetch());  // runs up to its wait: the request is sent
    ASSERT_TRUE(fetcher.request.has_value());
    ASSERT_TRUE(fetcher.request->waitForTesting(30));
    EXPECT_EQ(fetcher.received, "");  // finished on the worker, not yet delivered

    h.step();
    EXPECT_EQ(fetcher.received, "page text");
    EXPECT_EQ(fetcher.resumedFrame, engine::Time::frameCount());
}
