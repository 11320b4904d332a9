#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One collider found by a ray or line query. Results are read at once; they do not keep the
// collider alive.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the ray meets the collider (its origin for colliders that hold the origin).
    Vector2 point;
    // Surface normal at that point; opposite to the ray for colliders holding the origin, zero
    // for rays that cross the plane of the collider.
    Vector2 normal;
    // Distance from the ray's origin, and that distance as a share of the cast length.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
