/*
 * Holds a body's settings and passes changes on to the physics world that has it, if there is one.
 * Setters store the value first and then either write to the Box2D body or have the world apply
 * the settings again, so that order matters. Readers of motion and place ask the live body first
 * and fall back on the stored value or the transform. The link is looked up again on each call, so
 * no Box2D pointer is kept here.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose2D.h"

namespace engine {

namespace {
// Floor for the mass, so mass(0) or a negative value stores 0.0001 and the mass set stays
// positive.
constexpr float kMinMass = 0.0001f;
float radians(float degrees) {
    return degrees * (Mathf::PI / 180.0f);
}
float degrees(float radians) {
    return radians * (180.0f / Mathf::PI);
}

// Accepts a null world so that callers can pass the result of holding() straight in; a null result
// sends them to their fallback.
b2Body* bodyOf(const Rigidbody2D& rb, PhysicsWorld* world) {
    return world ? world->b2BodyOf(rb) : nullptr;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Looks the world up through the link instead of get(), which would create one just to remove
    // a body from it.
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->removeBody(*this);
    }
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::get().addBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->removeBody(*this);
    }
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
    if (bodyType_ == value) {
        return;
    }
    bodyType_ = value;
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

void Rigidbody2D::isKinematic(bool value) {
    bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::velocity() const {
    // The simulation changes the live velocity, while velocity_ keeps the last value set through
    // this class, so the body is asked first.
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        b2Vec2 v = body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

void Rigidbody2D::velocity(Vector2 value) {
    if (!IsFinite(value)) {
        return;
    }
    velocity_ = value;
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        body->SetLinearVelocity({value.x, value.y});
    }
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        return degrees(body->GetAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
    if (!IsFinite(degreesPerSecond)) {
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        // Box2D measures angles in radians, so 180 degrees per second is passed as about 3.14.
        body->SetAngularVelocity(radians(degreesPerSecond));
    }
}

void Rigidbody2D::mass(float value) {
    if (!IsFinite(value)) {
        return;
    }
    mass_ = std::max(value, kMinMass);
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

void Rigidbody2D::gravityScale(float value) {
    if (!IsFinite(value)) {
        return;
    }
    gravityScale_ = value;
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

void Rigidbody2D::drag(float value) {
    if (!IsFinite(value)) {
        return;
    }
    drag_ = std::max(value, 0.0f);
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

void Rigidbody2D::angularDrag(float value) {
    if (!IsFinite(value)) {
        return;
    }
    angularDrag_ = std::max(value, 0.0f);
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

bool Rigidbody2D::freezeRotation() const {
    return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::freezeRotation(bool value) {
    int bits = static_cast<int>(constraints_);
    int flag = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    // Changes just the rotation bit and goes through constraints() so that the live body is
    // updated too. With both positions frozen (3), true gives 3 | 4 = 7 and false takes 7 back to
    // 3.
    constraints(static_cast<RigidbodyConstraints2D>(value ? (bits | flag) : (bits & ~flag)));
}

void Rigidbody2D::constraints(RigidbodyConstraints2D value) {
    constraints_ = value;
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->updateBody(*this);
    }
}

Vector2 Rigidbody2D::position() const {
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        b2Vec2 p = body->GetPosition();
        return {p.x, p.y};
    }
    Vector3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::position(Vector2 value) {
    Transform& t = transform();
    // The body has no depth, so the transform's own z is kept.
    t.position({value.x, value.y, t.position().z});
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        // Must follow the write to the transform, because bodyMoved takes the place from there.
        world->bodyMoved(*this);
    }
}

float Rigidbody2D::rotation() const {
    if (b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_))) {
        // Box2D does not wrap its angle, so a body that has spun more than once round can report
        // more than 360 degrees.
        return degrees(body->GetAngle());
    }
    return transform().eulerAngles().z;
}

void Rigidbody2D::rotation(float degreesValue) {
    // Sets the turns about x and y to zero as well.
    transform().eulerAngles({0, 0, degreesValue});
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->bodyMoved(*this);
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = bodyOf(*this, PhysicsWorld::holding(link_));
    // Without a body the force is dropped, not stored for later as a velocity would be.
    if (!body || !IsFinite(force)) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // The last argument wakes a sleeping body, which would otherwise ignore the push.
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->setMoveTarget(*this, target);
    } else {
        // With no world there is no step to spread the move over, so the transform jumps to the
        // target at once.
        position(target);
    }
}

void Rigidbody2D::MoveRotation(float degreesTarget) {
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->setTurnTarget(*this, degreesTarget);
    } else {
        rotation(degreesTarget);
    }
}

}  // namespace engine
