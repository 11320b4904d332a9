#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Box2D aborts on infinite or undefined numbers, so they are stopped before they reach it.
inline bool IsFinite(float v) {
    return std::isfinite(v);
}
inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

class Transform;

// The 2D frame of a transform in the world: position, turn about z (degrees) and scale, with
// the z coordinate carried along for depth-ordered queries. Quarter turns are exact, so boxes
// laid out on a grid and turned by 90 degrees keep touching edges.
struct Pose2D {
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};
    float z = 0;

    static Pose2D of(const Transform& transform);
    // Place and turn are real numbers (a broken transform is left out of physics).
    bool finite() const { return IsFinite(position) && IsFinite(rotation); }

    // Scales, turns and moves a point of the frame into the world.
    Vector2 apply(Vector2 local) const;
    // Turns and moves (no scale) a point of the frame into the world.
    Vector2 placeUnscaled(Vector2 local) const;
    // The world point in the frame's turned axes, before scaling.
    Vector2 unplaceUnscaled(Vector2 world) const;
};

// Sine and cosine of an angle in degrees, exact for multiples of 90.
void SinCosDegrees(float degrees, float& sine, float& cosine);
// Turns `v` by `degrees` counter-clockwise.
Vector2 RotateDegrees(Vector2 v, float degrees);

}  // namespace engine
