/*
 * Lets simulated time pass and compares scales and positions with values worked out by hand for
 * three motion helpers. The pulser is driven by start and end calls and moves the scale with
 * tweens, while the bar and the background follow their settings from frame to frame. All three
 * measure from the scale or position their object had at the beginning, so the tests set that
 * before adding the component. Tolerances allow for frames that do not fall exactly on the checked
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "src/visual/BackgroundRepeater.h"
#include "src/visual/ScalePulser.h"
#include "src/visual/ScalingBar.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using NuvUtils::Visual::BackgroundRepeater;
using NuvUtils::Visual::ScalePulser;
using NuvUtils::Visual::ScalingBar;

void expectScale(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ScalePulserTest : public ::testing::Test {
  protected:
    // Must run before pulser() adds the component, which remembers the current scale as oldScale
    // and returns to it later.
    ScalePulserTest() { heart.transform().localScale({2, 2, 1}); }
    ScalePulser& pulser() { return heart.AddComponent<ScalePulser>(); }
    Vector3 scale() const { return heart.transform().localScale(); }
    // Runs until `seconds` after the pulse started.
    void runTo(float seconds) { h.runFor(start + seconds - engine::Time::time()); }

    engine::testing::Harness h;
    GameObject& heart = GameObject::Create("Heart");
    // Set to the game time just before pulsing starts. runTo() measures from this fixed point, so
    // rounding to whole frames does not add up over several calls.
    float start = 0;
};

TEST_F(ScalePulserTest, GrowsLinearlyByTheAmountAndShrinksBackEachCycle) {
    ScalePulser& p = pulser();
    EXPECT_EQ(p.oldScale, (Vector3{2, 2, 1}));
    h.step();
    start = engine::Time::time();
    p.startPulsating();
    // By default the scale grows by 0.1 in half a second, 0.2 per second. That gives 2.05 at 0.25
    // s, 2.1 at 0.5 s and 2 again at 1 s. The tolerance 0.1 * 2 * frame is the change within one
    // frame, and three cycles show that no error builds up.
    const float frame = 1.0f / 60;
    for (int cycle = 0; cycle < 3; ++cycle) {
        runTo(cycle + 0.25f);
        expectScale(scale(), {2.05f, 2.05f, 1}, 0.1f * 2 * frame + 1e-4f);
        runTo(cycle + 0.5f);
        expectScale(scale(), {2.1f, 2.1f, 1}, 0.1f * 2 * frame + 1e-4f);
        runTo(cycle + 1);
        expectScale(scale(), {2, 2, 1}, 0.1f * 2 * frame + 1e-4f);
    }
    EXPECT_TRUE(p.isShaking);
}

TEST_F(ScalePulserTest, TakesItsOwnAmountAndDuration) {
    ScalePulser& p = pulser();
    h.step();
    start = engine::Time::time();
    // The duration covers growing and shrinking together: x goes from 2 to 3 in the first second
    // and is back at 2 after the second one.
    p.startPulsating({1, 0, 0}, 2);
    runTo(1);
    expectScale(scale(), {3, 2, 1}, 0.02f);
    runTo(2);
    expectScale(scale(), {2, 2, 1}, 0.02f);
}

TEST_F(ScalePulserTest, EndingPutsTheScaleBackAndStopsAfterTheCycle) {
    ScalePulser& p = pulser();
    h.step();
    start = engine::Time::time();
    p.startPulsating();
    runTo(0.3f);
    // At 0.3 s the scale is still growing and stands at about 2.06; the call sets it back at once,
    // without waiting for a frame.
    p.endPulsating();
    EXPECT_FALSE(p.isShaking);
    EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
    // The shrinking half still runs, towards the same scale; then nothing more.
    runTo(0.8f);
    expectScale(scale(), {2, 2, 1}, 1e-4f);
    // Far past the end of the cycle, so a new one would have shown up in the scale or in
    // IsTweening.
    runTo(3);
    EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(engine::Tweens::IsTweening(&heart.transform()));
}

TEST_F(ScalePulserTest, EndingInTheShrinkingHalfJumpsBack) {
    ScalePulser& p = pulser();
    h.step();
    start = engine::Time::time();
    p.startPulsating();
    // The shrinking half runs from 0.5 s to 1 s, so at 0.7 s the scale is about 2.06 on its way
    // down.
    runTo(0.7f);
    p.endPulsating();
    EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
    runTo(2);
    EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(engine::Tweens::IsTweening(&heart.transform()));
}

TEST_F(ScalePulserTest, EndingWithoutPulsingRestoresTheScale) {
    ScalePulser& p = pulser();
    // Changed after the component was added, so oldScale is still (2, 2, 1). Ending overwrites
    // whatever scale was set in between, even when no pulse was running.
    heart.transform().localScale({5, 5, 5});
    p.endPulsating();
    EXPECT_EQ(scale(), (Vector3{2, 2, 1}));
}

class ScalingBarTest : public ::testing::Test {
  protected:
    ScalingBarTest() { barObject.transform().localScale({3, 2, 1}); }
    Vector3 scale() const { return barObject.transform().localScale(); }

    engine::testing::Harness h;
    GameObject& barObject = GameObject::Create("Bar");
};

TEST_F(ScalingBarTest, ScalesTheChosenAxisByThePercentageOfItsInitialScale) {
    auto& bar = barObject.AddComponent<ScalingBar>();
    // The bar works on y unless told otherwise: 25 percent of 2 is 0.5. The later 100 gives 2
    // again, so the percentage applies to the initial scale and not to the current one.
    bar.precentage(25);
    h.step();
    EXPECT_EQ(scale(), (Vector3{3, 0.5f, 1}));
    bar.precentage(100);
    h.step();
    EXPECT_EQ(scale(), (Vector3{3, 2, 1}));

    // The bar is at 100 percent when the axis changes, so y is left at its full 2 while x goes to
    // half of 3.
    bar.scaleType = ScalingBar::ScaleOn::X;
    bar.precentage(50);
    h.step();
    EXPECT_EQ(scale(), (Vector3{1.5f, 2, 1}));
}

TEST_F(ScalingBarTest, TheSetterHoldsValuesWithinZeroToHundred) {
    auto& bar = barObject.AddComponent<ScalingBar>();
    const std::vector<std::pair<float, float>> cases = {
        {150, 100}, {-3, 0}, {0, 0}, {100, 100}, {42.5f, 42.5f}};
    for (const auto& [in, out] : cases) {
        bar.precentage(in);
        EXPECT_EQ(bar.precentage(), out) << in;
    }
}

TEST_F(ScalingBarTest, AStoredValueOutsideTheRangeIsAnErrorEachFrame) {
    auto& bar = barObject.AddComponent<ScalingBar>();
    bar.precentage(50);
    h.step();
    // Writing the field directly goes around the setter's limits. Each of the two frames then logs
    // an exception and leaves the scale at the last good value, 50 percent of 2.
    bar._precentage = 120;
    h.runFrames(2);
    EXPECT_EQ(scale(), (Vector3{3, 1, 1}));
    EXPECT_EQ(h.logs().messages(engine::LogType::Exception).size(), 2u);
}

TEST_F(ScalingBarTest, CalculatesPercentages) {
    // The part comes first, then the whole. 1 of 3 must keep its fraction, which a division of
    // integers would lose.
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(1, 4), 25);
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(7, 7), 100);
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(1, 3), 100.0f / 3);
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(0.5f, 2.0f), 25);
}

class BackgroundRepeaterTest : public ::testing::Test {
  protected:
    // Steps until the game time reaches `seconds` (within half a frame).
    void runToTime(float seconds) {
        // The half frame of margin keeps small rounding errors in the summed time from costing an
        // extra frame.
        while (engine::Time::time() < seconds - 0.5f / 60) {
            h.step();
        }
    }
    engine::testing::Harness h;
    GameObject& background = GameObject::Create("Background");
};

TEST_F(BackgroundRepeaterTest, SlidesLeftAndJumpsBackEveryTile) {
    background.transform().position({1, 3, 5});
    auto& repeater = background.AddComponent<BackgroundRepeater>();
    repeater.scrollSpeed = 2;
    repeater.tileSizeZ = 10;
    // The distance to the left is time times 2, starting over at 10: 4.5 s gives 9, 5.5 s gives 11
    // and so 1, 12 s gives 24 and so 4. One frame moves it by about 0.033, within the tolerance of
    // 0.05.
    const std::vector<std::pair<float, float>> leftOfStart = {
        {1, 2}, {4.5f, 9}, {5.5f, 1}, {8, 6}, {12, 4}};
    for (const auto& [time, left] : leftOfStart) {
        runToTime(time);
        const Vector3 p = background.transform().position();
        EXPECT_NEAR(p.x, 1 - left, 0.05f) << "at " << time;
        EXPECT_EQ(p.y, 3);
        EXPECT_EQ(p.z, 5);
    }
}

TEST_F(BackgroundRepeaterTest, WithoutATileSizeItStaysPut) {
    background.transform().position({1, 3, 5});
    auto& repeater = background.AddComponent<BackgroundRepeater>();
    repeater.scrollSpeed = 2;
    // At speed 2 the background would have moved by 2 units by now; with tileSizeZ left at its
    // default it must not move at all.
    runToTime(1);
    EXPECT_EQ(background.transform().position(), (Vector3{1, 3, 5}));
}

}  // namespace
