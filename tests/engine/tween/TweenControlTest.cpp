/*
 * Checks what happens when tweens are ended from outside: killed, completed, stripped of their
 * target, or broken by a throwing callback. Two transforms let a test end the tweens of one and
 * see that the other goes on, while counters filled by callbacks show whether a completion was
 * reported once, or not at all. Handles are also used after their tween or the whole harness has
 * gone, and a routine waits on tweens to show how the two phases of a frame interact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Counts the callbacks of the tweens it is given.
struct Calls {
    int completed = 0;
    int updated = 0;
    // The callbacks keep a pointer to this object, so it must outlive the tweens it watches. One
    // object may watch several tweens, and its counts are then their sum.
    Tween& watch(Tween& t) {
        return t.OnComplete([this] { ++completed; }).OnUpdate([this] { ++updated; });
    }
};

class TweenControl : public ::testing::Test {
  protected:
    // Members are built in declaration order and destroyed in reverse, so the harness exists
    // before the two objects are created.
    engine::testing::Harness h;
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b").transform();
};

TEST_F(TweenControl, KillStopsWhereItIsAndCompletingKillJumpsToTheEnd) {
    Calls stopped, finished;
    Tween kept = Tweens::Move(a, {2, 0, 0}, 1).SetEase(Ease::Linear);
    Tween ended = Tweens::Move(b, {2, 0, 0}, 1).SetEase(Ease::Linear);
    stopped.watch(kept);
    finished.watch(ended);
    h.runFrames(30);

    kept.Kill();
    ended.Kill(true);
    // Half of the second has passed, so the linear move stands at 2 * 30/60 = 1.
    EXPECT_NEAR(a.position().x, 1.0f, 1e-3f);
    EXPECT_EQ(b.position(), Vector3(2, 0, 0));
    EXPECT_EQ(stopped.completed, 0);
    EXPECT_EQ(finished.completed, 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(ended.IsActive());

    h.runFrames(60);
    EXPECT_NEAR(a.position().x, 1.0f, 1e-3f);
    // One update per frame for 30 frames; the 60 frames after the kill add none.
    EXPECT_EQ(stopped.updated, 30);
    EXPECT_EQ(finished.completed, 1);
    ended.Complete();  // already over: nothing more
    EXPECT_EQ(finished.completed, 1);
}

TEST_F(TweenControl, CompletingDuringTheDelayStillReachesTheEnd) {
    a.localScale({0.5f, 0.5f, 0.5f});
    int completed = 0;
    Tween tween = Tweens::Scale(a, 1.0f, 0.5f).SetDelay(2).OnComplete([&] { ++completed; });
    h.runFrames(5);
    // Only 5 of the 120 delay frames have passed, so the scale has not begun to change. Complete
    // must skip the rest of the delay as well as the animation.
    tween.Complete();
    EXPECT_EQ(a.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, CompletingAYoyoEndsWhereItsLastRoundEnds) {
    Tween even = Tweens::Move(a, {4, 0, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tween odd = Tweens::Move(b, {4, 0, 0}, 0.5f).SetLoops(3, LoopType::Yoyo);
    h.runFrames(10);
    // Two rounds go 0 to 4 and back to 0, while three end on a way out, at 4. The round in
    // progress, here the first, does not decide the result.
    even.Complete();
    odd.Complete();
    EXPECT_EQ(a.position(), Vector3(0, 0, 0));
    EXPECT_EQ(b.position(), Vector3(4, 0, 0));
}

TEST_F(TweenControl, PerTargetKillAndCompleteLeaveOtherTargetsAlone) {
    Calls onA, onB;
    Tween aMove = Tweens::Move(a, {1, 0, 0}, 1);
    Tween aScale = Tweens::Scale(a, 3.0f, 1);
    Tween bMove = Tweens::Move(b, {1, 0, 0}, 1);
    onA.watch(aMove);
    onA.watch(aScale);
    onB.watch(bMove);
    h.runFrames(10);

    // The result is the number of tweens ended: the move and the scale of a, but not the move of
    // b.
    EXPECT_EQ(Tweens::Complete(&a), 2);
    EXPECT_EQ(a.position(), Vector3(1, 0, 0));
    EXPECT_EQ(a.localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(onA.completed, 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    EXPECT_EQ(Tweens::activeCount(), 1);

    Vector3 bNow = b.position();
    EXPECT_EQ(Tweens::Kill(&b), 1);
    // A target without running tweens gives 0.
    EXPECT_EQ(Tweens::Kill(&b), 0);
    h.runFrames(60);
    EXPECT_EQ(b.position(), bNow);
    EXPECT_EQ(onB.completed, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenControl, KillWithCompleteRunsEachOnCompleteOnceEvenWhenCallbacksKillAgain) {
    int completed = 0;
    for (int i = 0; i < 3; ++i) {
        Tweens::Move(a, {1, 0, 0}, 1).OnComplete([&] {
            ++completed;
            Tweens::Kill(&a, true);  // the others are completed by this inner call
        });
    }
    // This call completes one tween, whose callback re-enters Kill for the same target while the
    // outer call is still at work. The nested calls finish the others, and the outer one must then
    // neither complete them again nor lose its place; a count of 3 for three tweens shows both.
    Tweens::Kill(&a, true);
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(Tweens::IsTweening(&a));
}

TEST_F(TweenControl, KillAllEndsEverything) {
    int completed = 0;
    Tweens::Move(a, {1, 0, 0}, 1).OnComplete([&] { ++completed; });
    // This tween has no target object, yet KillAll ends and counts it as well.
    Tweens::To(
        nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::activeCount(), 0);
    h.runFrames(60);
    EXPECT_EQ(completed, 0);
    // No frame ran before the kill, so the move has not left its start.
    EXPECT_EQ(a.position(), Vector3(0, 0, 0));
}

TEST_F(TweenControl, ADestroyedTargetEndsTheTweenSilently) {
    class Holder : public Component {
      public:
        float value = 0;
    };
    GameObject& go = GameObject::Create("doomed");
    auto& holder = go.AddComponent<Holder>();
    // The counter is shared with the setter instead of being kept in the component, so it can
    // still be read once the component is gone.
    auto writes = std::make_shared<int>(0);
    Calls moveCalls, valueCalls;
    Tween move = Tweens::Move(go.transform(), {5, 0, 0}, 1);
    Tween value = Tweens::To(
        &holder, [&holder] { return holder.value; },
        [&holder, writes](float v) {
            holder.value = v;
            ++*writes;
        },
        1.0f, 1);
    moveCalls.watch(move);
    valueCalls.watch(value);
    h.runFrames(10);
    Destroy(&go);
    h.step();  // destroyed at the end of this frame
    // The count is taken after the frame that destroys the object, because the tween may still
    // write during that frame. The setter refers to the holder directly, so a later call would use
    // a dead object.
    int writesBefore = *writes;
    h.runFrames(60);

    EXPECT_EQ(*writes, writesBefore);
    EXPECT_EQ(moveCalls.completed, 0);
    EXPECT_EQ(valueCalls.completed, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
    move.Complete();  // nothing left to complete
    value.Kill(true);
    EXPECT_EQ(valueCalls.completed, 0);
}

TEST_F(TweenControl, HandlesStaySafeAfterTheTweenAndAfterAReset) {
    Tween empty;
    // A default handle stands for no tween, yet the whole chain of setters and the kill can be
    // called on it.
    empty.SetEase(Ease::OutBack).SetDelay(1).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    // A tween of 0.1 s takes 6 frames, so it is over well before the 10 have run.
    Tween done = Tweens::Move(a, {1, 0, 0}, 0.1f);
    h.runFrames(10);
    done.SetLoops(3).OnComplete([] { FAIL() << "ended tweens take no callbacks"; }).Complete();
    EXPECT_FALSE(done.IsPlaying());
}

TEST(TweenHandle, OutlivesTheEngineReset) {
    Tween orphan;
    {
        engine::testing::Harness h;  // its end resets every class-wide state
        Transform& c = GameObject::Create("c").transform();
        orphan = Tweens::Move(c, {1, 0, 0}, 1);
        h.runFrames(5);
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Complete();
    orphan.SetFrom(Vector3{1, 1, 1}).Kill();
}

TEST_F(TweenControl, SetFromOfTheWrongKindIsRefusedWithAWarning) {
    // SetFrom writes its value at once, so an accepted value would show in the position straight
    // away.
    Tweens::Move(a, {1, 0, 0}, 1).SetFrom(Color{1, 0, 0, 1});
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Tween.SetFrom: the value does not fit this tween and is ignored"),
              1);
    EXPECT_EQ(a.position(), Vector3(0, 0, 0));
}

TEST_F(TweenControl, AnExceptionInACallbackIsLoggedAndEndsOnlyThatTween) {
    Tweens::Move(a, {1, 0, 0}, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
    Tween other = Tweens::Move(b, {1, 0, 0}, 0.5f);
    h.runFrames(30);
    // There is time for 30 updates, so a single log entry shows that the tween ended at its first
    // throw. The other move still gets its full 30 frames.
    EXPECT_EQ(h.logs().count(LogType::Exception, "bad update"), 1);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_EQ(b.position(), Vector3(1, 0, 0));
}

class Sequencer : public Component {
  public:
    std::vector<int> frames;
    Routine MoveTwice() {
        // The routine resumes here once the move is over, and the frame number stored next tells
        // when that was.
        co_await Tweens::Move(transform(), {1, 0, 0}, 0.5f).WaitForCompletion();
        frames.push_back(Time::frameCount());
        co_await Tweens::Move(transform(), {2, 0, 0}, 0.5f).WaitForCompletion();
        frames.push_back(Time::frameCount());
    }
};

TEST_F(TweenControl, RoutinesWaitForATweenToEnd) {
    auto& s = GameObject::Create("s").AddComponent<Sequencer>();
    int start = Time::frameCount();
    s.StartCoroutine(s.MoveTwice());
    h.runFrames(70);
    // A tween ends in the tween phase, after routines: the routine sees it one frame later.
    ASSERT_EQ(s.frames.size(), 2u);
    // A move of 0.5 s runs for 30 frames and the routine resumes one frame later, so each wait
    // costs 31: start + 31, then start + 62.
    EXPECT_EQ(s.frames[0], start + 31);
    EXPECT_EQ(s.frames[1], start + 62);
    EXPECT_EQ(s.transform().position(), Vector3(2, 0, 0));
}

}  // namespace
