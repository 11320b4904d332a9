/*
 * Checks how a scene's init monitor becomes ready and how a routine waiting on it ends: by a
 * report, by a fixed delay, by a timeout or by the monitor's destruction. The fixture loads a
 * scene with a monitor and a Waiter, whose coroutine awaits the monitor and records the time and
 * frame at which it got control back. The monitor is reached through its static Instance, so the
 * scene has to be loaded before a test touches either object. Simulated time moves only when a
 * test steps the harness, which makes limits of one frame testable.
 */
#include "src/shell/SceneInitMonitor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"

namespace {

using engine::LogType;
using engine::Time;
using NuvUtils::SceneInitMonitor;

// One simulated frame, used as the tolerance for events that can only be noticed on a frame
// boundary.
constexpr float kFrame = 1.0f / 60.0f;

// Runs one wait of a monitor and notes when it ended, as the loading screen does.
class Waiter : public engine::Component {
  public:
    void begin(SceneInitMonitor& monitor, float timeout) {
        startedAt = Time::realtimeSinceStartup();
        // The routine runs up to its first suspension inside this call, so messages logged at the
        // start of a wait can be checked without stepping a frame.
        StartCoroutine(run(monitor, timeout));
    }
    engine::Routine run(SceneInitMonitor& monitor, float timeout) {
        co_await monitor.WaitForInitDone(timeout);
        endedAt = Time::realtimeSinceStartup();
        endedInFrame = Time::frameCount();
        // Reached only when control comes back from the wait. A timeout also gets here, because it
        // ends the wait normally and does not throw.
        ended = true;
    }
    float startedAt = 0, endedAt = 0;
    int endedInFrame = 0;
    bool ended = false;
};

class SceneInitMonitorTest : public ::testing::Test {
  protected:
    // A scene holding one monitor named "Monitor" made with these scene values.
    SceneInitMonitor& loadMonitor(float fixedDelay, float timeout) {
        h.registerScene("Scene", [=](engine::Scene&) {
            engine::GameObject::Create("Monitor").AddComponent<SceneInitMonitor>(fixedDelay,
                                                                                 timeout);
            engine::GameObject::Create("Waiter").AddComponent<Waiter>();
        });
        h.loadScene("Scene");
        // Relies on the monitor having registered itself during the load; a monitor with refused
        // values leaves Instance null.
        return *SceneInitMonitor::Instance();
    }
    // Looked up by name on each call, so it needs the scene of loadMonitor to be loaded.
    Waiter& waiter() { return *engine::GameObject::Find("Waiter")->GetComponent<Waiter>(); }

    engine::testing::Harness h;
};

TEST_F(SceneInitMonitorTest, FixedDelayReportsReadinessAfterTheDelay) {
    SceneInitMonitor& m = loadMonitor(2, 0);
    float created = Time::time();
    ASSERT_TRUE(h.runUntil([&] { return m.IsInitDone(); }, 5));
    float elapsed = Time::time() - created;
    EXPECT_GE(elapsed, 2.0f - 1e-4f);
    // The delay may overrun by one frame: 2 s gives a range of 2.0 to about 2.017 s, with 1e-4 for
    // float rounding.
    EXPECT_LE(elapsed, 2.0f + kFrame + 1e-4f);
}

TEST_F(SceneInitMonitorTest, WaitTimesOutOnceWithinOneFrameOfTheLimit) {
    SceneInitMonitor& m = loadMonitor(0, 0);
    int timeouts = 0;
    float timedOutAt = 0;
    m.TimedOut.add([&] {
        ++timeouts;
        timedOutAt = Time::realtimeSinceStartup();
    });
    waiter().begin(m, 10);
    EXPECT_TRUE(h.logs().contains(LogType::Log, "Waiting for scene to initialize (Monitor)"));
    // Runs 2 s past the limit, so a timeout raised again on later frames would be counted.
    h.runFor(12);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(h.logs().count(LogType::Error, "SceneInit timed out!"), 1);
    float elapsed = timedOutAt - waiter().startedAt;
    EXPECT_GE(elapsed, 10.0f);
    EXPECT_LE(elapsed, 10.0f + kFrame + 1e-3f);
    EXPECT_TRUE(waiter().ended);
}

TEST_F(SceneInitMonitorTest, WaitAfterReadinessEndsAfterOneFrame) {
    SceneInitMonitor& m = loadMonitor(0, 0);
    m.InitDone();
    int frame = Time::frameCount();
    waiter().begin(m, 5);
    // Even a monitor that is already ready does not end the wait at once; the waiter resumes in
    // the next frame.
    EXPECT_FALSE(waiter().ended);
    h.step();
    EXPECT_TRUE(waiter().ended);
    EXPECT_EQ(waiter().endedInFrame, frame + 1);
}

TEST_F(SceneInitMonitorTest, ReportDuringAWaitEndsItOneFrameLater) {
    SceneInitMonitor& m = loadMonitor(0, 0);
    waiter().begin(m, 0);
    h.runFor(30);
    // Both limits 0: no limit at all.
    EXPECT_FALSE(waiter().ended);
    EXPECT_EQ(h.logs().count("SceneInit timed out!"), 0);
    // The report is noticed in the first step and the waiter continues in the second, hence two
    // steps.
    m.IsInitDone(true);
    h.step();
    EXPECT_FALSE(waiter().ended);
    h.step();
    EXPECT_TRUE(waiter().ended);
}

TEST_F(SceneInitMonitorTest, ZeroArgumentUsesTheMonitorsTimeout) {
    SceneInitMonitor& m = loadMonitor(0, 3);
    int timeouts = 0;
    m.TimedOut.add([&] { ++timeouts; });
    waiter().begin(m, 0);
    // 2.9 s is just short of the monitor's own 3 s and the next 0.2 s crosses it. An argument of 0
    // means "use the preset" and so logs no override.
    h.runFor(2.9f);
    EXPECT_EQ(timeouts, 0);
    h.runFor(0.2f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(h.logs().countContaining("overrides"), 0);
}

// The message appears only if both values are non-zero and really differ. 10 against 10.000001f is
// a difference of one float step and counts as equal; 4 against 0 overrides nothing, since 0 means
// no limit.
TEST_F(SceneInitMonitorTest, ArgumentOverridesADifferentTimeoutWithAMessage) {
    struct Case {
        float arg, preset;
        const char* message;  // null: none
    };
    const Case cases[] = {
        {5, 10, "Arg timeout 5 overrides pre filled Timeout 10"},
        {2.5f, 0.25f, "Arg timeout 2.5 overrides pre filled Timeout 0.25"},
        {10, 10, nullptr},
        {10, 10.000001f, nullptr},
        {4, 0, nullptr},
    };
    SceneInitMonitor& m = loadMonitor(0, 0);
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below covers one wait only.
        h.logs().clear();
        m.SetTimeout(c.preset);
        m.StartCoroutine(m.WaitForInitDone(c.arg));
        EXPECT_EQ(h.logs().countContaining("overrides pre filled Timeout"), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(h.logs().contains(LogType::Log, c.message)) << c.message;
        }
        // Ends the wait of this case, which would otherwise go on into the next one.
        m.StopAllCoroutines();
    }
}

TEST_F(SceneInitMonitorTest, NegativeTimeoutsAreRefused) {
    SceneInitMonitor& m = loadMonitor(0, 0);
    try {
        m.SetTimeout(-1);
        FAIL() << "expected an argument error";
    } catch (const NuvUtils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Timeout must be positive!");
        EXPECT_EQ(e.paramName(), "timeout");
    }
    // The refused value was not stored; the field keeps the 0 from the scene.
    EXPECT_EQ(m.Timeout, 0);
    // Inside a routine the error ends the wait and is logged.
    waiter().begin(m, -1);
    EXPECT_TRUE(h.logs().contains(LogType::Exception, "timeout must be positive!"));
}

// Uses a new harness per case instead of the fixture, because loadMonitor dereferences Instance,
// which is null in the refused cases.
TEST(SceneInitMonitorCreation, ChecksTheSceneValues) {
    struct Case {
        float fixedDelay, timeout;
        const char* exception;  // null: none
        bool registered;
    };
    const Case cases[] = {
        {0, -1, "Timeout must be positive!", false},
        {-1, 0, "Timeout must be positive!", false},
        {2, 3, "FixedDelay and Timeout are mutually exclusive.", true},
        {0, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        engine::testing::Harness fresh;
        engine::GameObject& go = engine::GameObject::Create("Monitor");
        // The component is added while the object is inactive; log and instance are read after the
        // activation.
        go.SetActive(false);
        go.AddComponent<SceneInitMonitor>(c.fixedDelay, c.timeout);
        go.SetActive(true);
        if (c.exception) {
            EXPECT_TRUE(fresh.logs().contains(LogType::Exception, c.exception)) << c.exception;
        } else {
            EXPECT_TRUE(fresh.logs().messages(LogType::Exception).empty());
        }
        // Negative values keep the monitor from registering, while a delay combined with a timeout
        // logs an exception but still registers.
        EXPECT_EQ(SceneInitMonitor::Instance() != nullptr, c.registered);
        if (c.registered) {
            // No routine makes it ready by itself.
            fresh.runFor(3);
            // For the pair 2 and 3 the 3 s run is longer than the delay of 2 s, so this also shows
            // that the delay was never started.
            EXPECT_FALSE(SceneInitMonitor::Instance()->IsInitDone());
        }
    }
}

TEST_F(SceneInitMonitorTest, SecondMonitorOverridesTheFirstAndDestructionClearsIt) {
    SceneInitMonitor& first = loadMonitor(0, 0);
    auto& second = engine::GameObject::Create("Second").AddComponent<SceneInitMonitor>();
    EXPECT_EQ(
        h.logs().count(LogType::Error,
                       "Multiple SceneInitMonitor instances detected! Overriding old instance!"),
        1);
    EXPECT_EQ(SceneInitMonitor::Instance(), &second);
    // Destroying the replaced monitor must not clear Instance, which by now belongs to the second
    // one.
    engine::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(SceneInitMonitor::Instance(), &second);
    engine::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(SceneInitMonitor::Instance(), nullptr);
}

TEST_F(SceneInitMonitorTest, WaitOnAMonitorThatGoesEndsQuietly) {
    SceneInitMonitor& m = loadMonitor(0, 0);
    waiter().begin(m, 0);
    // Destroy takes effect at the end of a frame, so the waiter is given a few frames to notice.
    // With no timeout set, only the monitor's disappearance can end this wait.
    engine::Destroy(&m.gameObject());
    h.runFrames(3);
    EXPECT_TRUE(waiter().ended);
}

}  // namespace
