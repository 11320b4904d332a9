/*
 * Drives the connectivity check against local servers and verifies its status, its events and its
 * log lines. Six address settings are pointed at routes that succeed, fail, hang or never end,
 * then a check is started and frames are stepped until the status leaves CHECKING. The first
 * address is authoritative: its success alone means connected, otherwise at least three of the six
 * must succeed. Status is static and the checker lives on its own game object, so tests also cover
 * repeated checks, destruction halfway through and the overrides that force success.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/ConnectivityChecker.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/src/data_net/NetTestSupport.h"

namespace {

using engine::LogType;
using NuvUtils::ProductSettings;
using NuvUtils::Data::ConnectivityChecker;
using NuvUtils::Data::ConnectivityStatus;

// What each of the six probed addresses does, in probing order.
enum class Answer { Ok, NotFound, Refused };

class ConnectivityCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The part after /ok/ is free, so that each address can carry its own index and be told
        // apart in the log.
        server.routes().Get(R"(/ok/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("anything", "text/plain");
        });
        server.routes().Get(R"(/missing/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        server.hang("/hang");
        server.endless("/endless");
        server.start();
        // Records each status change in order, which lets tests catch repeated or missing events
        // and not just a wrong final status.
        ConnectivityChecker::StateChanged().add(
            [this](ConnectivityStatus s) { seen.push_back(s); });
    }

    // Points the six address settings at the local server (or a refused port) and returns them.
    std::vector<std::string> Configure(const std::vector<Answer>& answers) {
        std::vector<std::string> urls;
        for (size_t i = 0; i < answers.size(); ++i) {
            std::string path = "/" + std::to_string(i);
            switch (answers[i]) {
                case Answer::Ok:
                    urls.push_back(server.url("/ok" + path));
                    break;
                case Answer::NotFound:
                    urls.push_back(server.url("/missing" + path));
                    break;
                case Answer::Refused:
                    urls.push_back("http://127.0.0.1:" + std::to_string(closed.port()) + path);
                    break;
            }
            // The index links the three lists: answer i shapes the address stored in setting i,
            // and the returned list keeps the same order.
            ProductSettings::Override(ConnectivityChecker::ADDRESS_SETTINGS[i], urls.back());
        }
        return urls;
    }

    // Runs one check to its end.
    void RunCheck(double realSeconds = 30.0) {
        // Sets the status to CHECKING before it returns, so the wait below cannot end early on the
        // result of a previous check.
        ConnectivityChecker::CheckInternet();
        ASSERT_TRUE(datanet_test::StepUntil(
            h, [] { return ConnectivityChecker::Status() != ConnectivityStatus::CHECKING; },
            realSeconds));
    }

    // Counts the failure lines of the given addresses. The addresses must differ, because a
    // repeated one would have its lines counted once for each time it is listed.
    int FailureLogs(const std::vector<std::string>& urls) {
        int n = 0;
        for (const auto& url : urls) {
            n += h.logs().count(LogType::Error, "Test for " + url + " failed!");
        }
        return n;
    }

    // Declared before the harness, so that it stops only after the harness has closed the
    // client's connections.
    nettest::LocalServer server;
    // Supplies a port where connections are refused, which makes a test fail quickly without a
    // timeout.
    nettest::ClosedPort closed;
    engine::testing::Harness h;
    std::vector<ConnectivityStatus> seen;
};

TEST_F(ConnectivityCheckerTest, DecisionFollowsTheAuthoritativeTestOrHalfOfAllTests) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        ConnectivityStatus expected;
        const char* finalLine;  // null: decided by the authoritative test
        int failures;
    };
    using A = Answer;
    // Index 0 is the authoritative address. Without it, three successes of six are half and
    // suffice, while two do not. A 404 fails a test just like a refused connection, so "two
    // others" has two of each and four failures.
    const std::vector<Case> cases = {
        {"authoritative only",
         {A::Ok, A::Refused, A::Refused, A::Refused, A::Refused, A::Refused},
         ConnectivityStatus::CONNECTED,
         nullptr,
         5},
        {"three others",
         {A::Refused, A::Ok, A::NotFound, A::Ok, A::Refused, A::Ok},
         ConnectivityStatus::CONNECTED,
         "ConnectivityChecker final status: CONNECTED with 3 connected",
         3},
        {"two others",
         {A::NotFound, A::Ok, A::Refused, A::Refused, A::Ok, A::NotFound},
         ConnectivityStatus::NOT_CONNECTED,
         "ConnectivityChecker final status: NOT_CONNECTED with 2 connected",
         4},
        {"a portal answering everything",
         {A::Ok, A::Ok, A::Ok, A::Ok, A::Ok, A::Ok},
         ConnectivityStatus::CONNECTED,
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one harness and one event list, so lines and events of the previous
        // case would be counted again.
        h.logs().clear();
        seen.clear();
        std::vector<std::string> urls = Configure(c.answers);
        RunCheck();
        EXPECT_EQ(ConnectivityChecker::Status(), c.expected);
        EXPECT_EQ(seen,
                  (std::vector<ConnectivityStatus>{ConnectivityStatus::CHECKING, c.expected}));
        // Even when the authoritative test decides, the failures of the other five are already
        // logged by the time the status settles.
        EXPECT_EQ(FailureLogs(urls), c.failures);
        // The two ways of deciding exclude each other in the log: either the count of successes is
        // reported or the authoritative line, never both. The texts must match the logged ones
        // letter for letter.
        if (c.finalLine) {
            EXPECT_EQ(h.logs().count(LogType::Log, c.finalLine), 1);
            EXPECT_FALSE(h.logs().contains("Conectivity checker found authorititive connection"));
        } else {
            EXPECT_EQ(
                h.logs().count(LogType::Log, "Conectivity checker found authorititive connection"),
                1);
            EXPECT_EQ(h.logs().countContaining("ConnectivityChecker final status"), 0);
        }
        // The checker's object goes once it has decided.
        h.step();
        EXPECT_EQ(engine::GameObject::Find("INTERNET_CHECKER"), nullptr);
    }
}

TEST_F(ConnectivityCheckerTest, EveryFailureIsLoggedWithItsErrorAndTheCheckStillEnds) {
    std::vector<std::string> urls = Configure(std::vector<Answer>(6, Answer::Refused));
    // One address never answers: its request gives up after the ten-second limit.
    urls[2] = server.url("/hang");
    // Configure() has already stored a refused address in this setting, so changing the list alone
    // would have no effect on the check.
    ProductSettings::Override(ConnectivityChecker::ADDRESS_SETTINGS[2], urls[2]);
    // The decision comes once that request has given up, well within the wait allowed here.
    RunCheck(/*realSeconds=*/25.0);

    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CONNECTED);
    // The request that timed out is counted like the five refused ones.
    EXPECT_EQ(FailureLogs(urls), 6);
    EXPECT_EQ(h.logs().messages(LogType::Exception).size(), 6u);
    EXPECT_EQ(h.logs().count(LogType::Log,
                             "ConnectivityChecker final status: NOT_CONNECTED with 0 connected"),
              1);
    // Each failure: the error line, then the error itself.
    auto entries = h.logs().entries();
    // Looks for an exception anywhere after each error line, not directly behind it, so other log
    // entries may stand between the two. Together with the count of six above, this also rules out
    // an error at the end with nothing after it.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].type == LogType::Error) {
            bool followedByException = false;
            for (size_t k = i + 1; k < entries.size(); ++k) {
                if (entries[k].type == LogType::Exception) {
                    followedByException = true;
                    break;
                }
            }
            EXPECT_TRUE(followedByException) << entries[i].message;
        }
    }
}

TEST_F(ConnectivityCheckerTest, TestingOverridesGiveSuccessAfterEveryTestFailed) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // An empty file with this name is enough, since only its presence matters.
        const char* file;  // in the documents folder, or null
        const char* line;
    };
    const Case cases[] = {
        {"argument",
         {"nuv", "disable_connectivity"},
         nullptr,
         "Disable connectivitiy verification (Arg)!"},
        {"marker file",
         {"nuv"},
         "nuv_disable_connectivity",
         "Disable connectivitiy verification (File)!"},
        {"marker text file",
         {"nuv"},
         "nuv_disable_connectivity.txt",
         "Disable connectivitiy verification (File)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.logs().clear();
        // Set anew in each round, so the argument of the first case cannot be what makes the
        // marker file cases pass.
        engine::Application::setCommandLineArgs(c.args);
        std::string marker;
        if (c.file) {
            marker = h.documentsDir() + "/" + c.file;
            // The temporary stream creates the file and closes it at the end of the statement,
            // before the check looks for it.
            std::ofstream(marker) << "";
        }
        std::vector<std::string> urls = Configure(std::vector<Answer>(6, Answer::Refused));
        RunCheck();
        // All six addresses refuse, so this result can come only from the override.
        EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
        // The tests still ran and failed.
        EXPECT_EQ(FailureLogs(urls), 6);
        EXPECT_EQ(h.logs().count(LogType::Log, c.line), 1);
        EXPECT_EQ(
            h.logs().count(LogType::Log, "ConnectivityChecker is disabled, will give success!"), 1);
        // The override replaces the usual count of successes, so the line reporting that count
        // must not appear.
        EXPECT_EQ(h.logs().countContaining("ConnectivityChecker final status"), 0);
        // A marker left behind would let the next case succeed without its own file being found.
        if (!marker.empty()) {
            std::remove(marker.c_str());
        }
    }
}

TEST_F(ConnectivityCheckerTest, ASecondCheckWhileCheckingMakesNoSecondChecker) {
    Configure(std::vector<Answer>(6, Answer::Ok));
    ConnectivityChecker::CheckInternet();
    // Called with no frame in between, so the first check is certainly still running and this call
    // must change nothing.
    ConnectivityChecker::CheckInternet();
    int checkers = 0;
    // Checkers are looked for among the roots of the kept scene. Counting them all matters here,
    // as a search by name would stop at one and hide a second.
    for (const auto& root : engine::SceneManager::keptScene().roots()) {
        checkers += root->name == "INTERNET_CHECKER" ? 1 : 0;
    }
    EXPECT_EQ(checkers, 1);
    EXPECT_EQ(h.logs().count(LogType::Log, "ConnectivityChecker complete, status: CHECKING"), 1);
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [] { return ConnectivityChecker::Status() == ConnectivityStatus::CONNECTED; }));

    // Once decided, a later check starts afresh.
    ConnectivityChecker::CheckInternet();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [] { return ConnectivityChecker::Status() == ConnectivityStatus::CONNECTED; }));
    // Two events for each of the two checks that really ran. Had the ignored call raised its own
    // event, the list would begin with CHECKING twice.
    EXPECT_EQ(seen, (std::vector<ConnectivityStatus>{
                        ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED,
                        ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED}));
}

}  // namespace

namespace {

TEST_F(ConnectivityCheckerTest, ACheckerDestroyedMidCheckSettlesTheStatusWithoutWaiting) {
    // Atomic because the server's handlers raise it on their own threads while the test reads it
    // on the main thread.
    std::atomic<int> held{0};
    nettest::LocalServer silent;
    silent.routes().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        // Counted before waiting at the gate, so the test can tell that a request has arrived and
        // is being held.
        ++held;
        silent.gate().wait();
        res.set_content("late", "text/plain");
    });
    silent.start();
    // One shared address will do, since this test counts held requests and not failures by
    // address.
    for (const char* setting : ConnectivityChecker::ADDRESS_SETTINGS) {
        ProductSettings::Override(setting, silent.url("/held"));
    }
    ConnectivityChecker::CheckInternet();
    // With all six requests held, no test can have finished, so the destruction below surely falls
    // in the middle of the check.
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return held.load() == 6; }));

    auto before = std::chrono::steady_clock::now();
    engine::DestroyImmediate(engine::GameObject::Find("INTERNET_CHECKER"));
    auto waited = std::chrono::steady_clock::now() - before;
    // Far below the requests' own ten-second limit: nothing waited for them.
    EXPECT_LT(waited, std::chrono::seconds(5));
    // Without this change the status would stay at CHECKING and later calls to CheckInternet()
    // would be ignored for good.
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CONNECTED);
    EXPECT_EQ(seen, (std::vector<ConnectivityStatus>{ConnectivityStatus::CHECKING,
                                                     ConnectivityStatus::NOT_CONNECTED}));
    EXPECT_EQ(h.logs().count(LogType::Log, "ConnectivityChecker complete, status: NOT_CONNECTED"),
              1);

    // The abandoned tests report nothing, even once their server answers.
    silent.gate().open();
    // Gives the late answers several frames in which to arrive, as a report from an abandoned test
    // would only show up while stepping.
    for (int i = 0; i < 20; ++i) {
        h.step();
    }
    EXPECT_EQ(h.logs().countContaining("Test for "), 0);

    // A later check starts afresh.
    Configure(std::vector<Answer>(6, Answer::Ok));
    RunCheck();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
}

TEST_F(ConnectivityCheckerTest, AnEndlessAnswerFailsItsTestInsteadOfFillingMemory) {
    // The other five refuse and the endless address is the authoritative one, so treating its
    // answer as a success would turn the result to CONNECTED.
    std::vector<std::string> urls = Configure(std::vector<Answer>(6, Answer::Refused));
    urls[0] = server.url("/endless");
    ProductSettings::Override(ConnectivityChecker::ADDRESS_SETTINGS[0], urls[0]);
    RunCheck();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CONNECTED);
    EXPECT_EQ(h.logs().count(LogType::Error, "Test for " + urls[0] + " failed!"), 1);
    // The body is cut off at 64 KB (65536 bytes), and exceeding it is logged as that test's error.
    EXPECT_EQ(
        h.logs().count(LogType::Exception, "Response body is larger than the limit of 65536 bytes"),
        1);
}

}  // namespace
