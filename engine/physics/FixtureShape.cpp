/*
 * Works out what a collider's fixture should be, and builds it. The first step gathers outline,
 * scale, trigger flag and placement into a value that can be compared with the one last used; the
 * second turns such a value into a Box2D fixture on the carrying body. An unusable transform is
 * expressed as a zero scale, which build finds degenerate and answers with null.
 */
#include "engine/physics/FixtureShape.h"

#include "engine/core/Transform.h"
#include "engine/physics/B2Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr float kFriction = 0.4f;
}

FixtureShape FixtureShape::of(const Collider2D& collider, const Rigidbody2D* rigidbody,
                              const Pose2D& pose) {
    FixtureShape key;
    key.shape = collider.shape();
    key.scale = pose.scale;
    key.trigger = collider.isTrigger();
    if (!pose.finite()) {
        key.scale = {0, 0};  // no shape until the transform is sound again
        return key;
    }
    // A collider on the body's own object, or on a static body of its own, shares that body's
    // frame, so its relative placement stays zero.
    if (rigidbody && &rigidbody->gameObject() != &collider.gameObject()) {
        const Transform& bodyTransform = rigidbody->transform();
        Vector3 p = bodyTransform.position();
        Pose2D bodyPose;
        bodyPose.position = {p.x, p.y};
        bodyPose.rotation = bodyTransform.eulerAngles().z;
        key.relativePosition = bodyPose.unplaceUnscaled(pose.position);
        key.relativeRotation = pose.rotation - bodyPose.rotation;
        if (!IsFinite(key.relativePosition) || !IsFinite(key.relativeRotation)) {
            key.scale = {0, 0};
        }
    }
    return key;
}

b2Fixture* FixtureShape::build(b2Body& body, Collider2D& collider) const {
    ColliderShape::Scaled s = shape.scaled(scale);
    if (s.degenerate()) {
        return nullptr;
    }
    b2FixtureDef def;
    def.density = 1;  // gives the centre of mass; the body's mass is set on top
    def.friction = kFriction;
    def.isSensor = trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // The offset is turned before the shift: centre (1, 0) turned by 180 degrees, with relative
    // position (3, 0), lands at (2, 0).
    Vector2 center = RotateDegrees(s.center, relativeRotation) + relativePosition;
    b2PolygonShape box;
    b2CircleShape circle;
    if (s.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(s.halfExtents.x, s.halfExtents.y, toB2(center), radians(relativeRotation));
        def.shape = &box;
    } else {
        circle.m_p = toB2(center);
        circle.m_radius = s.radius;
        def.shape = &circle;
    }
    // CreateFixture clones the shape, so the local box and circle may go out of scope.
    return body.CreateFixture(&def);
}

}  // namespace engine
