/*
 * Checks the damping helpers on plain values, then the camera follower in a harness scene.
 * SmoothDamp carries its speed from call to call in the velocity argument, while the follower
 * keeps its starting offset from the target. That offset is taken in the first step, so tests that
 * move the target run frames beforehand.
 */
#include "src/visual/FollowerCam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "src/visual/SmoothDamp.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using NuvUtils::Visual::FollowerCam;

TEST(SmoothDamp, ApproachesLikeACriticallyDampedSpringWithoutOvershoot) {
    // From rest, the distance left after t seconds is (1 + wt) e^(-wt) of the start, w = 2 / T.
    Vector3 position{0, 0, 0};
    // Updated by SmoothDamp and passed back in on the next frame; resetting it inside the loop
    // would restart the motion from rest each time.
    Vector3 velocity{};
    const float dt = 1.0f / 60;
    const float smoothTime = 0.8f;
    float previous = 0;
    // 48 frames at 1/60 s are 0.8 s, one smooth time, so the loop covers three of them.
    for (int frame = 1; frame <= 3 * 48; ++frame) {
        position = NuvUtils::Visual::SmoothDamp(position, {10, 0, 0}, velocity, smoothTime, dt);
        ASSERT_GE(position.x, previous) << frame;
        ASSERT_LE(position.x, 10) << frame;
        previous = position.x;
        if (frame == 48 || frame == 3 * 48) {
            // At frame 48 wt is 2, which leaves 3e^-2 = 0.406 of the way, so x is about 5.94; at
            // frame 144 wt is 6 and x is about 9.83.
            const float wt = 2.0f / smoothTime * frame * dt;
            EXPECT_NEAR(position.x, 10 * (1 - (1 + wt) * std::exp(-wt)), 0.05f) << frame;
        }
    }
    // No time: no move.
    EXPECT_EQ(NuvUtils::Visual::SmoothDamp(position, {0, 0, 0}, velocity, smoothTime, 0), position);
}

TEST(SmoothDamp, MoveTowardsStepsAtMostTheGivenDistance) {
    using NuvUtils::Visual::MoveTowards;
    EXPECT_EQ(MoveTowards({2, 0, 0}, {0, 0, 0}, 0.5f), (Vector3{1.5f, 0, 0}));
    // With 0.2 left and a step of 0.5 the result lands on the target instead of passing it to
    // -0.3.
    EXPECT_EQ(MoveTowards({0.2f, 0, 0}, {0, 0, 0}, 0.5f), (Vector3{0, 0, 0}));
}

class FollowerCamTest : public ::testing::Test {
  protected:
    // A camera at (1, 2, -10) and a target at (0, 0, 0); the follower starts in the first step.
    FollowerCam& follower() {
        cameraObject.transform().position({1, 2, -10});
        return cameraObject.AddComponent<FollowerCam>();
    }
    Vector3 cam() const { return cameraObject.transform().position(); }

    // Declared before the objects: members are initialised in this order, and the objects are
    // created in the harness's scene.
    engine::testing::Harness h;
    GameObject& targetObject = GameObject::Create("Player");
    GameObject& cameraObject = GameObject::Create("Camera");
};

TEST_F(FollowerCamTest, FollowsTheChosenAxesKeepingTheStartingOffset) {
    FollowerCam& f = follower();
    f.target = &targetObject.transform();
    f.followOnX = true;
    h.step();
    // The offset is (1, 2, -10), so x becomes 5 + 1 = 6, while y and z stay because their axes are
    // off.
    targetObject.transform().position({5, 7, 3});
    h.step();
    EXPECT_EQ(cam(), (Vector3{6, 2, -10}));

    // The y offset of 2 dates from the start, although y was off then: 7 + 2 = 9.
    f.followOnY = true;
    h.step();
    EXPECT_EQ(cam(), (Vector3{6, 9, -10}));
    EXPECT_EQ(f.targetLastPostion, (Vector3{5, 7, 3}));
}

TEST_F(FollowerCamTest, ConstrainedAxesStayWithinTheirLimits) {
    FollowerCam& f = follower();
    f.target = &targetObject.transform();
    f.followOnX = f.followOnY = true;
    f.constrainedOnX = f.constrainedOnY = true;
    f.minX = -3;
    f.maxX = 4;
    f.minY = 0;
    f.maxY = 1;
    h.step();
    // The limits hold the camera and not the target. For (10, 10) the offset gives (11, 12), cut
    // to (4, 1); for (1, -1.5) it gives (2, 0.5), which is within the limits and stays.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{10, 10, 0}, {4, 1, -10}},
        {{-10, -10, 0}, {-3, 0, -10}},
        {{1, -1.5f, 0}, {2, 0.5f, -10}},
    };
    for (const auto& [target, expected] : cases) {
        targetObject.transform().position(target);
        h.step();
        EXPECT_EQ(cam(), expected) << target.x << ", " << target.y;
    }
}

TEST_F(FollowerCamTest, StaysWithoutAxesOrTarget) {
    FollowerCam& f = follower();
    f.target = &targetObject.transform();
    h.step();
    targetObject.transform().position({5, 5, 0});
    h.step();
    EXPECT_EQ(cam(), (Vector3{1, 2, -10}));

    f.followOnX = true;
    // Cleared while an axis is on, so that the missing target is what keeps the camera still.
    f.target = nullptr;
    h.step();
    EXPECT_EQ(cam(), (Vector3{1, 2, -10}));
}

TEST_F(FollowerCamTest, AfterFrameSeesMovesMadeByTweensInTheSameFrame) {
    // Tweens move after the updates: a per-frame follower lags one frame, one after the frame
    // does not.
    GameObject& lateObject = GameObject::Create("Late camera");
    FollowerCam& perFrame = follower();
    FollowerCam& late = lateObject.AddComponent<FollowerCam>();
    for (FollowerCam* f : {&perFrame, &late}) {
        f->target = &targetObject.transform();
        f->followOnX = true;
    }
    late.updateToUse = FollowerCam::UpdateType::AfterFrame;
    h.step();
    engine::Tweens::Move(targetObject.transform(), {10, 0, 0}, 0.5f).SetEase(engine::Ease::Linear);
    // Ten frames are about 0.17 s of the 0.5 s tween, so the target is still moving at each
    // comparison.
    for (int i = 0; i < 10; ++i) {
        h.step();
        const float targetX = targetObject.transform().position().x;
        EXPECT_FLOAT_EQ(lateObject.transform().position().x, targetX) << i;
        // This camera started at x = 1, and that offset is taken off before comparing; the late
        // camera started at 0 and needs no correction.
        EXPECT_LT(cam().x - 1, targetX) << i;
    }
}

TEST_F(FollowerCamTest, PerPhysicsStepMovesOnlyInFixedSteps) {
    FollowerCam& f = follower();
    f.target = &targetObject.transform();
    f.followOnX = true;
    f.updateToUse = FollowerCam::UpdateType::PerPhysicsStep;
    // Long enough for several fixed steps of 0.02 s, so the offset is taken before the target
    // moves.
    h.runFor(0.1f);
    targetObject.transform().position({3, 0, 0});
    // A fixed step (0.02 s) comes at least every other frame at 60 frames a second.
    h.runFor(engine::Time::fixedDeltaTime() * 1.5f);
    EXPECT_EQ(cam().x, 4);
}

TEST_F(FollowerCamTest, SmoothFollowLooksAheadWhereTheTargetRunsAndSettles) {
    FollowerCam& f = follower();
    // Replaces the position set by follower() before the first step, so the x and y offsets are 0.
    cameraObject.transform().position({0, 0, -10});
    f.target = &targetObject.transform();
    f.followOnX = f.followOnY = true;
    f.useSmoothFollow = true;
    h.step();
    EXPECT_EQ(f.lookAheadPosition, (Vector3{0, 0, 0}));

    targetObject.transform().position({-5, 1, 0});
    h.step();
    // The run of -5 along x gives a look-ahead of -2, and the rise of 1 in y adds none.
    EXPECT_EQ(f.lookAheadPosition, (Vector3{-2, 0, 0}));
    EXPECT_LT(cam().x, 0);
    EXPECT_EQ(cam().z, -10);

    // Standing still, the look-ahead shrinks by 0.7 units a second.
    h.runFrames(60);
    EXPECT_NEAR(f.lookAheadPosition.x, -2 + 0.7f, 0.02f);
    // The remaining 1.3 units take about 1.9 s to shrink away; the rest of the time lets the
    // camera settle.
    h.runFor(6);
    EXPECT_EQ(f.lookAheadPosition, (Vector3{0, 0, 0}));
    // Without the offset option the camera settles on the target itself.
    EXPECT_NEAR(cam().x, -5, 0.05f);
    EXPECT_NEAR(cam().y, 1, 0.05f);
    EXPECT_EQ(cam().z, -10);
}

TEST_F(FollowerCamTest, SmoothFollowCanKeepTheOffset) {
    FollowerCam& f = follower();
    f.target = &targetObject.transform();
    f.followOnX = f.followOnY = true;
    f.useSmoothFollow = true;
    // The target stays at the origin, so without this option the camera would drift from (1, 2) to
    // (0, 0).
    f.useOffsetForSmooth = true;
    h.runFor(8);
    EXPECT_NEAR(cam().x, 1, 0.05f);
    EXPECT_NEAR(cam().y, 2, 0.05f);
}

}  // namespace
