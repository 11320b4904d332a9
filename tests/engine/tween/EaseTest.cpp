/*
 * Checks the easing curves in three ways: exact values at chosen points, the shared rules at both
 * ends, and the range of values along the way. The table kPoints feeds a parameterised test that
 * runs once per row, while the other two tests loop over curves or over time themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the curves' formulas.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},      {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},       {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InSine, 0.5f, 0.29289322f},     {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::OutExpo, 0.1f, 0.5f},           {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},   {Ease::InCirc, 0.6f, 0.2f},
    {Ease::OutCirc, 0.4f, 0.8f},           {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
};

class EaseAtPoint : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtPoint, GivesTheFormulaValue) {
    // For example, InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
    const EasePoint& p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

INSTANTIATE_TEST_SUITE_P(KnownPoints, EaseAtPoint, ::testing::ValuesIn(kPoints));

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsName) {
    // Walks the enumeration by number, so it relies on Linear being the first value, InOutBack the
    // last, and no gaps between them. A curve added after InOutBack would not be tested here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBack); ++i) {
        auto ease = static_cast<Ease>(i);
        std::string name(EaseName(ease));
        EXPECT_NEAR(EaseValue(ease, 0), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(EaseValue(ease, 1), 1.0f, 1e-6f) << name;
        // Asserted first, because reading an empty optional on the next line is undefined
        // behaviour.
        ASSERT_TRUE(EaseFromName(name).has_value()) << name;
        EXPECT_EQ(*EaseFromName(name), ease);
    }
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

TEST(Ease, BackCurvesOvershootAndOthersStayWithinRange) {
    // Starting both at 0 loses nothing, since the curves pass through 0 at t = 0.
    float outBackPeak = 0, inBackLow = 0;
    for (int k = 0; k <= 100; ++k) {
        float t = k / 100.0f;
        outBackPeak = std::max(outBackPeak, EaseValue(Ease::OutBack, t));
        inBackLow = std::min(inBackLow, EaseValue(Ease::InBack, t));
        for (Ease e : {Ease::OutExpo, Ease::InOutSine, Ease::InOutCubic, Ease::OutQuad}) {
            // The small margin allows for float rounding at the ends, where the exact values are 0
            // and 1.
            EXPECT_GE(EaseValue(e, t), -1e-6f);
            EXPECT_LE(EaseValue(e, t), 1 + 1e-6f);
        }
    }
    // The 1.70158 overshoot gives the well-known 10 % swing beyond the end.
    EXPECT_NEAR(outBackPeak, 1.1f, 0.002f);
    // InBack mirrors OutBack, so its dip below 0 is as large as the other's rise above 1. The
    // lowest point lies near t = 0.42; sampling in steps of 0.01 comes close to it, and the
    // tolerance covers the rest.
    EXPECT_NEAR(inBackLow, -0.1f, 0.002f);
}

}  // namespace
