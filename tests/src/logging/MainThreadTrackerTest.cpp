/*
 * Exercises the record of the main thread: what a query answers before any tracker exists, how the
 * first tracker sets the record, and what later trackers do to it. The tests read the outcome from
 * the static queries and from the harness's log, where each unusual case leaves its own message.
 */
#include "src/logging/MainThreadTracker.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace logging_test {
namespace {

using engine::LogType;
using NuvUtils::Common::Logging::MainThreadTracker;

constexpr const char* kNoThread =
    "No main thread is recorded: a MainThreadTracker must be added at least once to some scene "
    "object. IsMainThread answers true.";

TEST(MainThreadTracker, WithoutATrackerEveryThreadCountsAsMainAfterAWarning) {
    engine::testing::Harness harness;
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    EXPECT_FALSE(MainThreadTracker::MainThread().has_value());
    EXPECT_EQ(harness.logs().count(LogType::Warning, kNoThread), 1);
}

TEST(MainThreadTracker, TheFirstTrackerRecordsTheThreadForGood) {
    engine::testing::Harness harness;
    engine::GameObject::Create("Startup").AddComponent<MainThreadTracker>();
    ASSERT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    // Starts as true, so the check after the join passes only if the other thread really ran and
    // got false.
    bool onOther = true;
    std::thread([&] { onOther = MainThreadTracker::IsMainThread(); }).join();
    EXPECT_FALSE(onOther);

    engine::GameObject::Create("Again").AddComponent<MainThreadTracker>();
    EXPECT_EQ(harness.logs().count(
                  LogType::Log,
                  "MainThreadTracker was added more than once; this is harmless but not needed."),
              1);

    // Awake is called by hand on a tracker that sits on no scene object, which is how it comes to
    // run on another thread.
    MainThreadTracker stray;
    std::thread([&] { stray.Awake(); }).join();
    EXPECT_EQ(harness.logs().count(LogType::Error,
                                   "MainThreadTracker was created on a different thread than the "
                                   "main thread first recorded; this should never happen."),
              1);
    // The error is only reported: the stray tracker does not replace the recorded thread.
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
    EXPECT_EQ(harness.logs().count(LogType::Warning, kNoThread), 0);
}

}  // namespace
}  // namespace logging_test
