/*
 * Runs shake and path tweens on a real transform, frame by frame, and checks the motion they
 * produce. A test starts a tween, steps the harness until the tween's handle goes inactive or for
 * a set number of frames, and then judges the samples by their count, their bounds and the value
 * they end on. A frame lasts 1/60 s, so sample n of a recording is taken after n + 1 frames. End
 * values are compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class ShakeAndPath : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    Transform& t = GameObject::Create("cloud").transform();

    // The local z rotation after each frame until the tween ends.
    std::vector<float> record(Tween tween) {
        std::vector<float> angles;
        // The step comes before the sample, so the last entry is the value left by the frame that
        // ended the tween. A paused or endlessly looping tween would keep this loop running for
        // ever.
        while (tween.IsActive()) {
            h.step();
            angles.push_back(t.localEulerAngles().z);
        }
        return angles;
    }
};

TEST_F(ShakeAndPath, FadingShakeStaysWithinItsStrengthAndReturnsToTheStartRotation) {
    t.localEulerAngles({0, 0, 30});
    int completed = 0;
    Tween shake = Tweens::ShakeRotation(t, 1, 25.0f, 5, 20, true).OnComplete([&] { ++completed; });
    std::vector<float> angles = record(shake);

    EXPECT_EQ(angles.size(), 60u);  // one second of frames
    EXPECT_EQ(t.localEulerAngles().z, 30.0f);
    EXPECT_EQ(completed, 1);
    float widest = 0;
    for (float z : angles) {
        widest = std::max(widest, std::fabs(z - 30));
    }
    EXPECT_LE(widest, 25.0f + 1e-3f);
    EXPECT_GT(widest, 10.0f);  // it really shakes
    // Fading out: the last fifth swings less than the first.
    auto span = [&](size_t from, size_t to) {
        float m = 0;
        for (size_t i = from; i < to; ++i) {
            m = std::max(m, std::fabs(angles[i] - 30));
        }
        return m;
    };
    // Twelve of the 60 samples make a fifth. The widest deviation of a window is compared, since
    // single samples may lie near the start angle in either window.
    EXPECT_LT(span(48, 60), span(0, 12));
}

TEST_F(ShakeAndPath, ShakeWithoutRandomnessSwingsToAlternateSides) {
    std::vector<float> angles = record(Tweens::ShakeRotation(t, 1, 10.0f, 4, 0, false));
    // Four full swings, one every 12 frames (5 segments of 12 frames), each to the other side.
    std::vector<float> peaks{angles[11], angles[23], angles[35], angles[47]};
    for (float p : peaks) {
        EXPECT_NEAR(std::fabs(p), 10.0f, 1e-3f);
    }
    // A negative product means that two neighbouring peaks have opposite signs.
    EXPECT_LT(peaks[0] * peaks[1], 0);
    EXPECT_LT(peaks[1] * peaks[2], 0);
    EXPECT_LT(peaks[2] * peaks[3], 0);
    EXPECT_EQ(angles.back(), 0.0f);
}

TEST_F(ShakeAndPath, KilledShakeCompletesBackAtTheStart) {
    t.localEulerAngles({0, 0, -15});
    Tween shake = Tweens::ShakeRotation(t, 2, 40.0f);
    h.runFrames(7);
    EXPECT_NE(t.localEulerAngles().z, -15.0f);
    // Only 7 of 120 frames have run. The end value of a shake is its start rotation, so completing
    // early must restore -15 and not leave the angle of the last swing.
    shake.Kill(true);
    EXPECT_EQ(t.localEulerAngles().z, -15.0f);
}

TEST_F(ShakeAndPath, ShakeRepeatsWithTheSameSeed) {
    Random::InitState(7);
    std::vector<float> first = record(Tweens::ShakeRotation(t, 0.5f, 30.0f));
    // The seed is set again before the second tween is made, so both draw the same numbers. The
    // first shake has already returned to its start, so both also begin at the same angle.
    Random::InitState(7);
    std::vector<float> second = record(Tweens::ShakeRotation(t, 0.5f, 30.0f));
    EXPECT_EQ(first, second);
}

// Distance from p to the segment ab.
float distanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    // k is where p projects onto the line, 0 at a and 1 at b; a zero-length segment falls back to
    // a. Clamping keeps the nearest point on the segment: for p = (2, 1, 0), a = (0, 0, 0), b =
    // (1, 0, 0), k is 2, becomes 1, and the distance is that to b, about 1.414.
    float k = len2 > 0 ? ((p - a).x * ab.x + (p - a).y * ab.y + (p - a).z * ab.z) / len2 : 0;
    return Vector3::Distance(p, a + ab * std::clamp(k, 0.0f, 1.0f));
}

TEST_F(ShakeAndPath, PathPassesThroughItsPointsAlongStraightSegmentsAtAnEvenSpeed) {
    t.position({0, 0, 0});
    // Lengths 1, 2 and 1: 4 units in 2 s, 2 units a second.
    std::vector<Vector3> points{{1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
    // The path gets only the points to visit; the route also needs the start position as its first
    // corner.
    std::vector<Vector3> route{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
    int completed = 0;
    Tween path = Tweens::Path(t, points, 2).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    std::vector<Vector3> seen;
    while (path.IsActive()) {
        h.step();
        seen.push_back(t.position());
    }
    ASSERT_EQ(seen.size(), 120u);
    auto near = [](Vector3 p, Vector3 q) { return Vector3::Distance(p, q) < 1e-3f; };
    EXPECT_TRUE(near(seen[29], {1, 0, 0}));    // 0.5 s: first corner
    EXPECT_TRUE(near(seen[59], {1, 1, 0}));    // 1 s: half way up the long side
    EXPECT_TRUE(near(seen[89], {1, 2, 0}));    // 1.5 s: second corner
    EXPECT_EQ(seen.back(), Vector3(0, 2, 0));  // exactly the last point
    for (const Vector3& p : seen) {
        float best = 1e9f;
        for (size_t i = 1; i < route.size(); ++i) {
            best = std::min(best, distanceToSegment(p, route[i - 1], route[i]));
        }
        EXPECT_LT(best, 1e-4f);
    }
    EXPECT_EQ(completed, 1);
}

TEST_F(ShakeAndPath, PathStartsFromThePositionWhenItsDelayEnds) {
    Tween path = Tweens::Path(t, {{2, 0, 0}}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    h.runFrames(10);
    // The y check is the telling one: a start read at creation would keep the path on y = 0, with
    // x still 1 half way.
    t.position({0, 2, 0});
    h.runFrames(50);  // 1 s: half way from (0, 2) to (2, 0)
    EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(t.position().y, 1.0f, 1e-3f);
    h.runFrames(30);
    EXPECT_EQ(t.position(), Vector3(2, 0, 0));
}

}  // namespace
