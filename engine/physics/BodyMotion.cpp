/*
 * Wraps one physics step so that requested moves and turns end on their targets and frozen
 * position axes stay put. beforeStep saves the body's own speeds and substitutes ones that cover
 * the distance within the step; afterStep corrects what the step left over, restores the speeds
 * and clears the requests. Call them as a pair around the same step, since the second relies on
 * what the first saved.
 */
#include "engine/physics/BodyMotion.h"

#include "engine/physics/B2Math.h"

namespace engine {

void BodyMotion::beforeStep(b2Body& body, RigidbodyConstraints2D constraints, float seconds) {
    savedVelocity_ = body.GetLinearVelocity();
    savedAngularVelocity_ = body.GetAngularVelocity();
    if (moveTo) {
        // Distance over time: from x = 1 to x = 3 in 0.02 seconds needs a speed of 100. The body
        // travels through the step instead of jumping, so it can meet others on the way.
        body.SetLinearVelocity(toB2((moveTarget - fromB2(body.GetPosition())) / seconds));
    }
    if (turnTo) {
        body.SetAngularVelocity((radians(turnTarget) - body.GetAngle()) / seconds);
    }
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) {
        // Box2D's fixed rotation only removes the inertia; a set spin would still turn it.
        body.SetAngularVelocity(0);
    }
    b2Vec2 v = body.GetLinearVelocity();
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) {
        v.x = 0;
    }
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) {
        v.y = 0;
    }
    body.SetLinearVelocity(v);
}

void BodyMotion::afterStep(b2Body& body, RigidbodyConstraints2D constraints, Vector2 heldPosition) {
    b2Vec2 position = body.GetPosition();
    float angle = body.GetAngle();
    b2Vec2 velocity = body.GetLinearVelocity();
    if (moveTo) {
        position = toB2(moveTarget);
        velocity = savedVelocity_;
        moveTo = false;
    }
    if (turnTo) {
        angle = radians(turnTarget);
        body.SetAngularVelocity(savedAngularVelocity_);
        turnTo = false;
    }
    // Comes after the move so that freezing wins: held at (1, 1) with X frozen, a move to (5, 2)
    // ends at (1, 2).
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) {
        position.x = heldPosition.x;
        velocity.x = 0;
    }
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) {
        position.y = heldPosition.y;
        velocity.y = 0;
    }
    // SetTransform also updates the body's fixtures in Box2D's broad phase, so it is skipped when
    // nothing has to be corrected.
    if (position != body.GetPosition() || angle != body.GetAngle()) {
        body.SetTransform(position, angle);
    }
    body.SetLinearVelocity(velocity);
}

}  // namespace engine
