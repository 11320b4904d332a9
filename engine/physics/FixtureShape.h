#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Pose2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Everything a collider's Box2D fixture is built from: its outline, its transform's scale,
// whether it is a trigger and where it sits within the body that carries it. Two equal shapes
// give the same fixture, so a fixture is only rebuilt when its shape changes.
struct FixtureShape {
    ColliderShape shape;
    Vector2 scale;
    bool trigger = false;
    Vector2 relativePosition;  // collider frame within its body's frame
    float relativeRotation = 0;
    bool operator==(const FixtureShape&) const = default;

    // The shape of `collider` at `pose`, carried by `rigidbody` (null: its own static body, at
    // the collider's place). A transform that is not made of real numbers gives an empty shape.
    static FixtureShape of(const Collider2D& collider, const Rigidbody2D* rigidbody,
                           const Pose2D& pose);
    // Adds the fixture to `body`, its user data pointing at `collider`; null when the shape is
    // too thin to hold a point.
    b2Fixture* build(b2Body& body, Collider2D& collider) const;
};

}  // namespace engine
