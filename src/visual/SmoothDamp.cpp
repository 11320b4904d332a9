/*
 * Two ways to step a point towards a target, one step per call. SmoothDamp eases along a spring
 * whose velocity the caller must keep between calls; MoveTowards goes in a straight line and keeps
 * no state.
 */
#include "src/visual/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace NuvUtils::Visual {

namespace {
float dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
}  // namespace

engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                           engine::Vector3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed) {
    if (!(deltaTime > 0)) {
        return current;
    }
    // Keeps the division for omega away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    // Critically damped spring, x'' = -omega^2 x - 2 omega x', stepped exactly except for the
    // exponential, which is replaced by its Pade-like approximation 1 / (1 + x + 0.48x^2 +
    // 0.235x^3).
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    engine::Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.magnitude();
    // Caps the gap the spring sees: maxSpeed 10 and smoothTime 0.5 cut a gap of 20 to 5, and goal
    // then lies 5 ahead of current instead of at target.
    if (length > maxChange && length > 0) {
        change = change * (maxChange / length);
    }
    const engine::Vector3 goal = current - change;
    const engine::Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    engine::Vector3 result = goal + (change + temp) * decay;

    // Arrived past the target: stop there.
    if (dot(target - current, result - target) > 0) {
        // The velocity is cleared too, or the next call would carry the point on past the target.
        result = target;
        velocity = engine::Vector3{};
    }
    return result;
}

engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta) {
    const engine::Vector3 delta = target - current;
    const float distance = delta.magnitude();
    // Zero distance is tested separately because with a negative maxDelta the first test fails and
    // the division below would be by zero.
    if (distance <= maxDelta || distance == 0) {
        return target;
    }
    return current + delta * (maxDelta / distance);
}

}  // namespace NuvUtils::Visual
