/*
 * Checks the one connectivity status that the whole program shares: static calls write and read
 * it, and a separate dispatch logs its name and then runs the listeners. The fixture tests read
 * the result from the listeners' calls and from the harness's log. The last test builds two
 * harnesses one after the other to show that neither the status nor a listener outlives a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "src/data/net/ConnectivityChecker.h"

namespace {

using NuvUtils::Data::ConnectivityChecker;
using NuvUtils::Data::ConnectivityStatus;

class ConnectivityStatusTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(ConnectivityStatusTest, StartsNotCheckedAndKeepsWhatIsWritten) {
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    ConnectivityChecker::Status(ConnectivityStatus::CHECKING);
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    // Writing alone tells nobody.
    EXPECT_TRUE(h.logs().entries().empty());
}

TEST_F(ConnectivityStatusTest, DispatchLogsTheStatusNameThenCallsListenersInOrder) {
    std::vector<std::string> calls;
    ConnectivityChecker::StateChanged().add(
        [&](ConnectivityStatus s) { calls.push_back("a" + std::to_string(static_cast<int>(s))); });
    ConnectivityChecker::StateChanged().add([&](ConnectivityStatus s) {
        // The log line is written before any listener runs.
        EXPECT_TRUE(h.logs().contains("ConnectivityChecker complete, status: NOT_CONNECTED"));
        calls.push_back("b" + std::to_string(static_cast<int>(s)));
    });
    // The dispatch takes no argument and reports the stored value, so the write has to come first.
    // NOT_CONNECTED casts to 3, which gives "a3" and "b3" below.
    ConnectivityChecker::Status(ConnectivityStatus::NOT_CONNECTED);
    ConnectivityChecker::DispatchChangeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
}

TEST_F(ConnectivityStatusTest, EveryStatusIsLoggedByName) {
    struct Case {
        ConnectivityStatus status;
        const char* line;
    };
    const Case cases[] = {
        {ConnectivityStatus::NOT_CHECKED, "ConnectivityChecker complete, status: NOT_CHECKED"},
        {ConnectivityStatus::CHECKING, "ConnectivityChecker complete, status: CHECKING"},
        {ConnectivityStatus::CONNECTED, "ConnectivityChecker complete, status: CONNECTED"},
        {ConnectivityStatus::NOT_CONNECTED, "ConnectivityChecker complete, status: NOT_CONNECTED"},
    };
    for (const Case& c : cases) {
        // Without this the entries of earlier rounds would add up and the total of one entry below
        // would fail from the second round on.
        h.logs().clear();
        ConnectivityChecker::Status(c.status);
        // No listeners: the dispatch only logs.
        ConnectivityChecker::DispatchChangeEvent();
        EXPECT_EQ(h.logs().count(engine::LogType::Log, c.line), 1) << c.line;
        EXPECT_EQ(h.logs().entries().size(), 1u);
    }
}

TEST(ConnectivityStatusReset, ANewRunStartsNotCheckedWithoutListeners) {
    // Declared outside both harness scopes, so a listener that survived the first one would still
    // have a valid counter to raise.
    int calls = 0;
    {
        engine::testing::Harness h;
        ConnectivityChecker::Status(ConnectivityStatus::CONNECTED);
        ConnectivityChecker::StateChanged().add([&](ConnectivityStatus) { ++calls; });
    }
    // The first harness is gone by now, so the two never exist at the same time.
    engine::testing::Harness h;
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    ConnectivityChecker::DispatchChangeEvent();
    EXPECT_EQ(calls, 0);
}

}  // namespace
