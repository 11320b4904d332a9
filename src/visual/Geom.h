#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace NuvUtils::Visual {

// Small geometry helpers of the scenes: pushing bodies towards a point, angles, midpoints.
class Geom {
  public:
    // Pushes the object's 2D body with a force of `velocity` along the direction from
    // `launchPoint` to `target` (x and y only); points closer than 0.00001 give no push.
    // Throws std::runtime_error when the object has no 2D body.
    static void launchObj(engine::GameObject& objToLaunch, engine::Vector3 launchPoint,
                          engine::Vector3 target, float velocity);
    static void launchObj(engine::Rigidbody2D& objToLaunch, engine::Vector3 launchPoint,
                          engine::Vector3 target, float velocity);
    // The same angle in degrees within [0, 360).
    static float normalRotation(float rot);
    // The point halfway between two points.
    static engine::Vector3 getMidPont(engine::Vector3 p1, engine::Vector3 p2);
    static engine::Vector2 getMidPont(engine::Vector2 p1, engine::Vector2 p2);
};

}  // namespace NuvUtils::Visual
