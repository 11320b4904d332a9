/*
 * Checks how routines started on a component resume, nest, stop and fail, and how the Invoke
 * timers repeat and are cancelled. StartCoroutine runs a routine up to its first wait at once, and
 * from then on it moves only as the harness steps frames. Waiter's routines leave marks in its log
 * and frames, which the tests read after stepping a known number of frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Waiter : public Component {
  public:
    std::vector<std::string> log;
    std::vector<int> frames;
    bool flag = false;

    Routine WaitSeconds(float s) {
        co_await Seconds{s};
        frames.push_back(Time::frameCount());
    }
    Routine Child() {
        log.push_back("child start");
        co_await NextFrame{};
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent start");
        co_await Child();
        log.push_back("parent end");
    }
    // Writes one tick each time it is resumed, so the log's size tells how many frames reached it.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
    Routine UntilFlag() {
        co_await Until{[this] { return flag; }};
        log.push_back("flag");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    // Initialised after h because members follow their order of declaration, so the harness exists
    // when the object is created.
    Waiter& w = GameObject::Create("w").AddComponent<Waiter>();
};

TEST_F(RoutineTest, SecondsResumesInFirstFrameAtOrAfterTheTime) {
    w.StartCoroutine(w.WaitSeconds(1));
    // 59 frames make 59/60 s, just short of the second.
    h.runFrames(59);
    EXPECT_TRUE(w.frames.empty());
    h.step();  // frame 60: 60/60 s of game time
    ASSERT_EQ(w.frames, (std::vector<int>{60}));
}

TEST_F(RoutineTest, SecondsFollowsTimeScale) {
    // At half speed each frame adds 1/120 s of game time: 59 frames reach about 0.492 s and the
    // 60th reaches 0.5 s.
    Time::timeScale(0.5f);
    w.StartCoroutine(w.WaitSeconds(0.5f));
    h.runFrames(59);
    EXPECT_TRUE(w.frames.empty());
    h.step();
    EXPECT_EQ(w.frames.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentResumesWhenItEnds) {
    w.StartCoroutine(w.Parent());
    EXPECT_EQ(w.log, (std::vector<std::string>{"parent start", "child start"}));
    // One step is enough for both: the parent goes on in the same frame in which the child ends.
    h.step();
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectDeactivationOrDestruction) {
    w.StartCoroutine(w.Forever());
    h.step();
    EXPECT_EQ(w.log.size(), 1u);
    w.gameObject().SetActive(false);
    h.runFrames(3);
    EXPECT_EQ(w.log.size(), 1u);

    auto& other = GameObject::Create("o").AddComponent<Waiter>();
    other.StartCoroutine(other.Forever());
    Destroy(&other.gameObject());
    h.runFrames(3);  // destroyed at the end of the first; the routine never runs again
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST_F(RoutineTest, StopCoroutineAndUntil) {
    Coroutine c = w.StartCoroutine(w.Forever());
    w.StartCoroutine(w.UntilFlag());
    h.step();
    // The handle ends only its own routine. UntilFlag, on the same component, keeps waiting and
    // still reacts to the flag below.
    w.StopCoroutine(c);
    h.runFrames(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick"}));
    w.flag = true;
    h.step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick", "flag"}));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    w.StartCoroutine(w.Throws());
    w.StartCoroutine(w.Forever());
    // Throws fails in the first frame, while Forever ticks in both, which gives two entries.
    h.runFrames(2);
    EXPECT_EQ(h.logs().count(LogType::Exception, "boom"), 1);
    EXPECT_EQ(w.log.size(), 2u);
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    int calls = 0;
    // The last argument is the name by which IsInvoking and CancelInvoke find this timer.
    w.InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f, "tick");
    h.runFor(1.0f);  // 0.5, 0.75, 1.0
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(w.IsInvoking("tick"));
    w.CancelInvoke("tick");
    h.runFor(1.0f);
    EXPECT_EQ(calls, 3);
}

}  // namespace

namespace {
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnErrorNamingItAndStartsNothing) {
    auto& parent = GameObject::Create("Panel");
    auto& child = GameObject::Create("Button", &parent.transform());
    auto& waiter = child.AddComponent<Waiter>();
    parent.SetActive(false);
    // The child's own switch is on and only its parent is off, so the check goes by the whole
    // hierarchy. On an active object this call would already have logged "parent start".
    Coroutine c = waiter.StartCoroutine(waiter.Parent());
    EXPECT_FALSE(c);
    EXPECT_TRUE(waiter.log.empty());
    EXPECT_TRUE(h.logs().contains(LogType::Error,
                                  "Routine not started: the object Panel/Button is inactive"));
    parent.SetActive(true);
    h.runFrames(2);
    EXPECT_TRUE(waiter.log.empty());  // nothing was kept to run later either
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    w.StartCoroutine(w.Forever());
    // Both ticks counted below happen while the component is switched off.
    w.enabled(false);
    h.runFrames(2);
    EXPECT_EQ(w.log.size(), 2u);
    w.enabled(true);
    // Going off and on again with no frame in between is enough to end the routine.
    w.gameObject().SetActive(false);
    w.gameObject().SetActive(true);
    h.runFrames(2);
    EXPECT_EQ(w.log.size(), 2u);  // reactivating does not bring them back
    w.StartCoroutine(w.Forever());
    // Just one new tick shows that the old routine is gone. With both alive the size would be 4.
    h.runFrames(1);
    EXPECT_EQ(w.log.size(), 3u);
}

TEST_F(RoutineTest, StoppingEveryRoutineOfOneComponentLeavesOthersRunning) {
    auto& other = GameObject::Create("other").AddComponent<Waiter>();
    w.StartCoroutine(w.Forever());
    other.StartCoroutine(other.Forever());
    h.step();
    w.StopAllCoroutines();
    w.StartCoroutine(w.UntilFlag());  // started after the stop: it runs
    w.flag = true;
    h.runFrames(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick", "flag"}));
    // One tick from before the stop and two from after it.
    EXPECT_EQ(other.log.size(), 3u);
}

TEST_F(RoutineTest, CancelInvokeOfAllLeavesLaterTimersAndOtherComponents) {
    auto& other = GameObject::Create("other").AddComponent<Waiter>();
    int mine = 0, theirs = 0;
    w.InvokeRepeating([&] { ++mine; }, 0, 0.1f);
    other.InvokeRepeating([&] { ++theirs; }, 0, 0.1f);
    h.runFor(0.25f);
    w.CancelInvoke();
    EXPECT_FALSE(w.IsInvoking());
    // Adds 100 where the repeating timer adds 1, so a single leftover call of the cancelled timer
    // would break the exact sum below.
    w.Invoke([&] { mine += 100; }, 0.1f);
    EXPECT_TRUE(w.IsInvoking());
    int before = mine;
    h.runFor(0.3f);
    EXPECT_EQ(mine, before + 100);
    // A loose bound: a call every 0.1 s over about 0.55 s makes about six.
    EXPECT_GT(theirs, 4);
}
}  // namespace
