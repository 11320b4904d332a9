#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace NuvUtils::Visual {

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds to arrive, over `deltaTime` seconds, never overshooting. `velocity` is
// the spring's state between calls; `maxSpeed` limits how fast it may move.
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                           engine::Vector3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = std::numeric_limits<float>::infinity());

// Moves `current` towards `target` by at most `maxDelta`, arriving when it is closer.
engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta);

}  // namespace NuvUtils::Visual
