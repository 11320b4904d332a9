#pragma once

// Internal to the physics module (includes Box2D): conversions between the engine's numbers and
// Box2D's.

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

inline b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
// Box2D turns in radians, transforms in degrees.
inline float radians(float degrees) {
    return degrees * (Mathf::PI / 180.0f);
}
inline float degrees(float radians) {
    return radians * (180.0f / Mathf::PI);
}
// The collider a fixture was built for.
inline Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace engine
