#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// What a body does around one simulation step beyond Box2D's own physics: a requested move or
// turn (MovePosition, MoveRotation) that lands exactly on its target while the body's own
// speeds stay as they were, and frozen axes of place or rotation.
struct BodyMotion {
    bool moveTo = false;
    Vector2 moveTarget;
    bool turnTo = false;
    float turnTarget = 0;  // degrees

    // Sets the speeds that carry the body to its targets in `seconds` and stops frozen axes.
    void beforeStep(b2Body& body, RigidbodyConstraints2D constraints, float seconds);
    // Puts the body on its targets, gives back its own speeds and holds frozen axes at
    // `heldPosition` (where the body stood before the step). The requests are then done.
    void afterStep(b2Body& body, RigidbodyConstraints2D constraints, Vector2 heldPosition);

  private:
    b2Vec2 savedVelocity_{0, 0};  // the body's speeds before a move or turn took over
    float savedAngularVelocity_ = 0;
};

}  // namespace engine
