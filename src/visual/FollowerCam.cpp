/*
 * Moves the object after its target once per step. The three update callbacks all lead to move,
 * but updateToUse lets just one of them through, with the time step that fits it. move takes the
 * next position directly or from smoothPosition, then applies axis choice and limits before
 * writing the transform.
 */
#include "src/visual/FollowerCam.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/visual/SmoothDamp.h"

namespace NuvUtils::Visual {

namespace {
// Holds a value within limits; with limits the wrong way round the lower one wins, as a plain
// "below min, else above max" test gives.
float clampTo(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}
}  // namespace

void FollowerCam::Start() {
    originalPosition = transform().position();
    if (target) {
        offset = transform().position() - target->position();
    }
}

void FollowerCam::Update() {
    if (updateToUse == UpdateType::PerFrame) {
        move(engine::Time::deltaTime());
    }
}

void FollowerCam::FixedUpdate() {
    if (updateToUse == UpdateType::PerPhysicsStep) {
        move(engine::Time::fixedDeltaTime());
    }
}

void FollowerCam::LateUpdate() {
    if (updateToUse == UpdateType::AfterFrame) {
        move(engine::Time::deltaTime());
    }
}

engine::Vector3 FollowerCam::smoothPosition(engine::Vector3 targetPosition, float deltaTime) {
    const engine::Vector3 base = useOffsetForSmooth ? targetPosition + offset : targetPosition;
    const float dx = targetPosition.x - targetLastPostion.x;
    // Only a step of more than 0.1 counts as running: dx of -0.3 looks 2 units to the left, while
    // 0.05 lets the look-ahead shrink by 0.7 units a second, so 2 fades in about 2.9 seconds.
    if (std::fabs(dx) > 0.1f) {
        lookAheadPosition = {2.0f * (dx >= 0 ? 1.0f : -1.0f), 0, 0};
    } else {
        lookAheadPosition = MoveTowards(lookAheadPosition, {0, 0, 0}, 0.7f * deltaTime);
    }
    const engine::Vector3 own = transform().position();
    const engine::Vector3 aim{base.x + lookAheadPosition.x, base.y + lookAheadPosition.y,
                              own.z + lookAheadPosition.z};
    return SmoothDamp(own, aim, currentVelocity, smoothing, deltaTime);
}

void FollowerCam::move(float deltaTime) {
    if (!(followOnX || followOnY) || !target) {
        return;
    }
    const engine::Vector3 targetPosition = target->position();
    const engine::Vector3 next =
        useSmoothFollow ? smoothPosition(targetPosition, deltaTime) : targetPosition + offset;
    // An axis that is not followed returns to its starting coordinate, even if something else
    // moved the object.
    float x = originalPosition.x;
    if (followOnX) {
        x = constrainedOnX ? clampTo(next.x, minX, maxX) : next.x;
    }
    float y = originalPosition.y;
    if (followOnY) {
        y = constrainedOnY ? clampTo(next.y, minY, maxY) : next.y;
    }
    transform().position({x, y, originalPosition.z});
    // Stored last, because smoothPosition compares the new position with the previous one.
    targetLastPostion = targetPosition;
}

}  // namespace NuvUtils::Visual
