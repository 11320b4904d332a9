/*
 * Pins down when tweens change their value, counted in frames of 1/60 s. The tests drive either a
 * transform or a plain number in a component, step an exact number of frames and compare with the
 * value worked out for that moment, often one frame before the end as well as on it. Delays,
 * loops, easing, pauses, time scale and tweens started from callbacks are covered this way. The
 * gauge is linear unless a test overrides it, so its expected values are simple fractions of the
 * time passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A number animated through getter and setter, owned by a scene component.
class Gauge : public Component {
  public:
    float value = 0;
    Tween to(float target, float duration) {
        // The component is passed as the target as well as captured by the callbacks, which ties
        // the tween to the object it writes to.
        return Tweens::To(
                   this, [this] { return value; }, [this](float v) { value = v; }, target, duration)
            .SetEase(Ease::Linear);
    }
};

class TweenTiming : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    Transform& t = GameObject::Create("mover").transform();
    Gauge& gauge = GameObject::Create("gauge").AddComponent<Gauge>();
};

TEST_F(TweenTiming, MoveReachesItsTargetExactlyAtItsDuration) {
    int completed = 0;
    Tween tween = Tweens::Move(t, {3, -2, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
        EXPECT_EQ(t.position(), Vector3(3, -2, 0));  // the final value is in place first
    });
    h.runFrames(30);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t.position().y, -1.0f, 1e-3f);
    // After 59 of 60 frames x is about 2.95, so the tween must still be active and its callback
    // not yet run.
    h.runFrames(29);
    EXPECT_LT(t.position().x, 3.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tween.IsActive());

    h.step();  // 60/60 s
    EXPECT_EQ(t.position(), Vector3(3, -2, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    h.runFrames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTiming, LocalMoveScaleAndRotateWorkInTheirOwnSpaces) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.position({10, 0, 0});
    t.SetParent(&parent, false);
    Tweens::LocalMove(t, {1, 1, 0}, 0.5f);
    Tweens::Scale(t, 2.0f, 0.5f);
    Tweens::RotateZ(t, 90, 0.5f);
    h.runFor(0.5f);
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 0));
    // The parent stands at x = 10, so the local x of 1 is 11 in the world.
    EXPECT_EQ(t.position(), Vector3(11, 1, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(t.eulerAngles().z, 90.0f, 1e-4f);
}

TEST_F(TweenTiming, RotationTakesTheShortWayRound) {
    t.eulerAngles({0, 0, 350});
    std::vector<float> seen;
    Tweens::RotateZ(t, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(t.eulerAngles().z);
    });
    h.runFor(1);
    // Through 0, never through 180.
    for (float z : seen) {
        // From 350 to 10 the short way is 20 degrees up through 360, the long way 340 degrees
        // down. Angles read back wrap at 360, so the short way shows as two ranges, with 0.1
        // allowed at either end.
        EXPECT_TRUE(z >= 349.9f || z <= 10.1f) << z;
    }
    EXPECT_NEAR(t.eulerAngles().z, 10.0f, 1e-4f);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Tweens::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    h.runFrames(15);
    t.position({2, 0, 0});  // moved by something else during the delay
    h.runFrames(15);        // 0.5 s: the delay is over, the tween starts from x = 2
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    h.runFrames(15);
    // Fifteen of 30 frames cover half of the way from 2 to 4. A start value read at creation would
    // give 2 here.
    EXPECT_NEAR(t.position().x, 3.0f, 1e-3f);
    h.runFrames(15);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenTiming, SetFromWritesTheStartAtOnceAndHoldsItThroughTheDelay) {
    t.localScale({1, 1, 1});
    Tweens::Scale(t, 1.0f, 0.5f).SetFrom(0.0f).SetDelay(0.25f);
    EXPECT_EQ(t.localScale(), Vector3(0, 0, 0));
    h.runFrames(14);
    EXPECT_EQ(t.localScale(), Vector3(0, 0, 0));
    h.runFrames(30);
    // That makes 44 of the 45 frames: 15 of delay and 30 of motion.
    EXPECT_LT(t.localScale().x, 1.0f);
    h.step();  // 0.25 s + 0.5 s
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

// One row of the loop table: how a tween is looped, when it is looked at and the value it should
// have then.
struct LoopCase {
    LoopType type;
    int loops;
    int frame;  // 1/60 s frames since the tween was made
    float expected;
};

class TweenLoops : public TweenTiming, public ::testing::WithParamInterface<LoopCase> {};

// 0 -> 1 in 0.5 s (30 frames), linear.
TEST_P(TweenLoops, ValueFollowsTheRounds) {
    const LoopCase& c = GetParam();
    int completed = 0;
    // The loop count comes from the row, so a row with a negative count makes a tween that does
    // not end by itself.
    gauge.to(1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    h.runFrames(c.frame);
    EXPECT_NEAR(gauge.value, c.expected, 1e-3f);
    bool finite = c.loops > 0;
    // A round takes 30 frames, so three rounds end on frame 90, and that frame already counts as
    // past the end. Endless rows expect no completion however late they are read.
    bool pastEnd = finite && c.frame >= 30 * c.loops;
    EXPECT_EQ(completed, pastEnd ? 1 : 0);
}

// The value follows from frame / 30. Frame 615 of an endless tween is 20 full rounds and half of
// another, so it reads 0.5, while yoyo frame 600 has just finished an even round and reads 0.
INSTANTIATE_TEST_SUITE_P(
    RestartAndYoyo, TweenLoops,
    ::testing::Values(
        LoopCase{LoopType::Restart, 3, 15, 0.5f},
        LoopCase{LoopType::Restart, 3, 30, 1.0f},  // end of a round shown
        LoopCase{LoopType::Restart, 3, 45, 0.5f},
        LoopCase{LoopType::Restart, 3, 31, 1 / 30.0f},  // next round from 0
        LoopCase{LoopType::Restart, 3, 90, 1.0f}, LoopCase{LoopType::Restart, 3, 120, 1.0f},
        LoopCase{LoopType::Yoyo, 3, 15, 0.5f}, LoopCase{LoopType::Yoyo, 3, 30, 1.0f},
        LoopCase{LoopType::Yoyo, 3, 45, 0.5f}, LoopCase{LoopType::Yoyo, 3, 60, 0.0f},
        LoopCase{LoopType::Yoyo, 3, 75, 0.5f}, LoopCase{LoopType::Yoyo, 3, 90, 1.0f},
        LoopCase{LoopType::Yoyo, 2, 60, 0.0f},  // an even count ends at the start
        LoopCase{LoopType::Yoyo, 2, 100, 0.0f}, LoopCase{LoopType::Yoyo, -1, 600, 0.0f},
        LoopCase{LoopType::Yoyo, -1, 615, 0.5f}, LoopCase{LoopType::Restart, -1, 615, 0.5f}));

TEST_F(TweenTiming, YoyoWayBackMirrorsTheEase) {
    std::vector<float> there, back;
    Tween tween = gauge.to(1, 0.5f).SetEase(Ease::OutExpo).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 60; ++i) {
        h.step();
        (i < 30 ? there : back).push_back(gauge.value);
    }
    // Value at 10 frames back equals the value at 20 frames there.
    EXPECT_NEAR(back[9], there[19], 1e-4f);
    EXPECT_NEAR(back[19], there[9], 1e-4f);
}

TEST_F(TweenTiming, EndlessLoopsRunUntilCompleted) {
    int completed = 0;
    Tween tween = gauge.to(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    h.runFor(10.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    // An endless yoyo has no last round to end on. Completing it puts the value at the target,
    // even though it is stopped here half way through a round.
    tween.Complete();
    EXPECT_EQ(gauge.value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    Time::timeScale(0);
    Tween scaled = Tweens::Move(t, {1, 0, 0}, 0.5f);
    Tween unscaled = gauge.to(1, 0.5f).SetUpdate(true);
    h.runFrames(30);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(gauge.value, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
    Time::timeScale(2);
    // At double speed 15 frames carry 0.5 s of game time, the whole duration. The 30 frames at
    // scale 0 added nothing to it.
    h.runFrames(15);
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
}

TEST_F(TweenTiming, ATweenMadeInsideOnCompleteRuns) {
    std::vector<int> doneAt;
    Tweens::Move(t, {1, 0, 0}, 0.5f).OnComplete([&] {
        doneAt.push_back(Time::frameCount());
        // The finished tween no longer counts for its target when its callback runs, so the check
        // below it sees only the new one.
        EXPECT_FALSE(Tweens::IsTweening(&t));
        Tweens::Move(t, {1, 1, 0}, 0.5f).OnComplete([&] { doneAt.push_back(Time::frameCount()); });
        EXPECT_TRUE(Tweens::IsTweening(&t));
    });
    int start = Time::frameCount();
    h.runFrames(60);
    // The second move is made during frame 30 and ends 30 frames later, so the frame that made it
    // does not count towards its time.
    EXPECT_EQ(doneAt, (std::vector<int>{start + 30, start + 60}));
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
}

TEST_F(TweenTiming, PauseHoldsTheTweenWhereItIs) {
    Tween tween = gauge.to(1, 0.5f);
    h.runFrames(15);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // Sixty paused frames are twice the whole duration, yet the 15 frames left before the pause
    // are still left after it.
    h.runFrames(60);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-3f);
    tween.Play();
    h.runFrames(15);
    EXPECT_EQ(gauge.value, 1.0f);
}

TEST_F(TweenTiming, DefaultEaseAppliesToNewTweens) {
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    Tweens::defaultEase(Ease::InQuad);
    Tweens::To(
        nullptr, [this] { return gauge.value; }, [this](float v) { gauge.value = v; }, 1.0f, 1);
    h.runFrames(30);
    // InQuad gives 0.5 * 0.5 = 0.25 half way, where OutQuad would give 0.75. The ease is changed
    // before the tween is made, since it applies to new tweens.
    EXPECT_NEAR(gauge.value, 0.25f, 1e-3f);
}

}  // namespace
