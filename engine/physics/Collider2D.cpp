/*
 * Ties a collider component to the physics world. OnEnable adds it, OnDisable or the destructor
 * removes it, and shape changes in between rebuild it; while no world holds link_, a change just
 * stays in the fields until the collider is added. Awake can fit the shape to a drawn rectangle
 * from the installed source. bounds() and OverlapPoint() work from the current transform and
 * shape().
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Collider2D::ShapeSource& shapeSourceSlot() {
    // Created on first use, so a source can be installed during static initialisation of another
    // file.
    static Collider2D::ShapeSource source;
    return source;
}
}  // namespace

void Collider2D::shapeSource(ShapeSource source) {
    shapeSourceSlot() = std::move(source);
}

Collider2D::~Collider2D() {
    // Normally gone at OnDisable; this covers objects deleted without their callbacks.
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->removeCollider(*this);
    }
}

void Collider2D::isTrigger(bool value) {
    isTrigger_ = value;
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->rebuildCollider(*this);
    }
}

void Collider2D::offset(Vector2 value) {
    offset_ = value;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    // Marks the shape as chosen, which keeps a later Awake() from replacing it with the drawn
    // size.
    shapeSet_ = true;
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->rebuildCollider(*this);
    }
}

void Collider2D::Awake() {
    if (shapeSet_ || !shapeSourceSlot()) {
        return;
    }
    // Without a rectangle the default shape stays and shapeSet_ remains false.
    if (std::optional<Rect> drawn = shapeSourceSlot()(gameObject())) {
        fitTo(*drawn);
        shapeSet_ = true;
    }
}

void Collider2D::OnEnable() {
    PhysicsWorld::get().addCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        world->removeCollider(*this);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (PhysicsWorld* world = PhysicsWorld::holding(link_)) {
        return world->bodyOf(*this);
    }
    // Outside the world no body is recorded for the collider, so the object and its parents are
    // searched instead.
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::bounds() const {
    Pose2D pose = Pose2D::of(transform());
    // The scale goes into the shape here, which is why the corners and centre below are placed
    // unscaled; applying it again would count it twice.
    ColliderShape::Scaled s = shape().scaled(pose.scale);
    if (s.kind == ColliderShape::Kind::Circle) {
        Vector2 c = pose.placeUnscaled(s.center);
        return {{c.x, c.y, pose.z}, {s.radius * 2, s.radius * 2, 0}};
    }
    Vector2 lo{0, 0}, hi{0, 0};
    bool first = true;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            Vector2 corner =
                pose.placeUnscaled(s.center + Vector2{sx * s.halfExtents.x, sy * s.halfExtents.y});
            // The first corner seeds both limits; starting from (0, 0) would stretch the box to
            // the origin. Half extents (2, 1) turned by 90 degrees give bounds 2 wide and 4 high.
            lo = first ? corner : Vector2{std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
            hi = first ? corner : Vector2{std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
            first = false;
        }
    }
    Vector2 c = (lo + hi) / 2;
    return {{c.x, c.y, pose.z}, {hi.x - lo.x, hi.y - lo.y, 0}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A collider that no world holds, such as a disabled one, contains no point.
    if (!PhysicsWorld::holding(link_)) {
        return false;
    }
    Pose2D pose = Pose2D::of(transform());
    ColliderShape::Scaled s = shape().scaled(pose.scale);
    if (s.degenerate()) {
        return false;
    }
    // Moves the point into the shape's unturned frame, so a turned box needs just two comparisons.
    // Points exactly on the edge count as inside.
    Vector2 local = pose.unplaceUnscaled(point) - s.center;
    if (s.kind == ColliderShape::Kind::Circle) {
        return local.x * local.x + local.y * local.y <= s.radius * s.radius;
    }
    return std::fabs(local.x) <= s.halfExtents.x && std::fabs(local.y) <= s.halfExtents.y;
}

}  // namespace engine
