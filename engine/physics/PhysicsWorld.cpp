/*
 * Keeps a Box2D world in step with the engine's objects. Two tables list the live colliders and
 * bodies; each component's link_ holds the world id and its slot, and must be corrected whenever a
 * slot moves. A physics step copies transforms into Box2D, applies requested motion, steps, writes
 * body poses back and only then sends contact calls. Fixtures are built late: a change marks the
 * entry pending, and the next sync or query builds it. Entries remember the last pose exchanged,
 * so only transforms changed since then are pushed into Box2D.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerNotifications.h"
#include "engine/physics/B2Math.h"
#include "engine/physics/BodyMass.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldQueries.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"

namespace engine {

namespace {
// Starts at 1 because a link with world 0 belongs to no world. Ids are not reused, so a link left
// from an earlier world does not match a later one.
std::uint64_t nextWorldId = 1;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The object whose collider is the first hit of the main camera's ray through a screen point.
GameObject* pointedObject(Vector2 screen) {
    Camera* camera = Camera::main();
    if (!camera) {
        return nullptr;
    }
    RaycastHit2D hit = Physics2D::GetRayIntersection(camera->ScreenPointToRay(Vector3(screen)));
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : id_(nextWorldId++),
      contacts_([this](const Collider2D& c) { return bodyOf(c); }),
      world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(&contacts_);
    // Sleeping bodies ignore colliders moved onto them by their transforms; the scenes are
    // small, so every body stays awake.
    world_.SetAllowSleeping(false);
    // The hooks capture nothing and look the world up on each run, so they never hold a pointer to
    // a world that is gone.
    FrameHooks::add(FramePhase::BeginFrame, HookOrder::Physics, [] {
        if (PhysicsWorld* w = current()) {
            w->syncTransforms();
        }
        // After the sync: the pointer meets colliders where their objects are now.
        PointerNotifications::process(pointedObject);
    });
    FrameHooks::add(FramePhase::PhysicsStep, HookOrder::Physics, [] {
        if (PhysicsWorld* w = current()) {
            w->step(Time::fixedDeltaTime());
        }
    });
}

PhysicsWorld::~PhysicsWorld() {
    // Stops contact reports before the members that serve them are torn down.
    world_.SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::get() {
    return StaticSlot<PhysicsWorld>::get();
}

PhysicsWorld* PhysicsWorld::current() {
    return StaticSlot<PhysicsWorld>::exists() ? &StaticSlot<PhysicsWorld>::get() : nullptr;
}

// Null for a component in no world, or whose link names a world other than the current one. The
// slot index has a meaning only in the world returned here.
PhysicsWorld* PhysicsWorld::holding(const detail::PhysicsLink& link) {
    if (link.world == 0) {
        return nullptr;
    }
    PhysicsWorld* w = current();
    return (w && w->id_ == link.world) ? w : nullptr;
}

Vector2 PhysicsWorld::gravity() const {
    return fromB2(world_.GetGravity());
}
void PhysicsWorld::gravity(Vector2 value) {
    if (IsFinite(value)) {
        world_.SetGravity(toB2(value));
    }
}

// ---- colliders ----

PhysicsWorld::ColliderEntry& PhysicsWorld::entryOf(const Collider2D& collider) {
    // The index is not checked: link_ must belong to this world. The reference lasts only until
    // the table grows or an entry is removed.
    return colliders_[static_cast<size_t>(collider.link_.index)];
}

PhysicsWorld::BodyEntry& PhysicsWorld::entryOf(const Rigidbody2D& body) {
    return bodies_[static_cast<size_t>(body.link_.index)];
}

// Gives the body recorded at the last attach, which is null for a collider on a static body of its
// own.
Rigidbody2D* PhysicsWorld::bodyOf(const Collider2D& collider) const {
    if (holding(collider.link_) != this) {
        return nullptr;
    }
    return colliders_[static_cast<size_t>(collider.link_.index)].rigidbody;
}

b2Body* PhysicsWorld::b2BodyOf(const Rigidbody2D& body) const {
    if (holding(body.link_) != this) {
        return nullptr;
    }
    return bodies_[static_cast<size_t>(body.link_.index)].body;
}

// Climbs from the collider's own object to the root and takes the first body this world holds, so
// a nearer body wins and one without a place in the world is passed over.
Rigidbody2D* PhysicsWorld::liveBodyAbove(const Collider2D& collider) const {
    for (GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        for (Rigidbody2D* body : o->GetComponents<Rigidbody2D>()) {
            if (holding(body->link_) == this) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::addCollider(Collider2D& collider) {
    if (holding(collider.link_)) {
        return;
    }
    colliders_.push_back(ColliderEntry{});
    colliders_.back().collider = &collider;
    collider.link_.world = id_;
    collider.link_.index = static_cast<int>(colliders_.size() - 1);
    attach(colliders_.back());
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
    if (holding(collider.link_) != this) {
        return;
    }
    size_t index = static_cast<size_t>(collider.link_.index);
    // Detached before the slot is overwritten, since the fixture and any static body of its own
    // are tracked by this entry.
    detach(colliders_[index]);
    // The last entry fills the hole and its collider's link is corrected: removing slot 1 of 4
    // moves slot 3 into slot 1. Table order is therefore not age order.
    if (index + 1 != colliders_.size()) {
        colliders_[index] = colliders_.back();
        colliders_[index].collider->link_.index = static_cast<int>(index);
    }
    colliders_.pop_back();
    collider.link_.world = 0;
    collider.link_.index = -1;
}

void PhysicsWorld::rebuildCollider(Collider2D& collider) {
    if (holding(collider.link_) != this) {
        return;
    }
    ColliderEntry& entry = entryOf(collider);
    detach(entry);
    attach(entry);
}

void PhysicsWorld::attach(ColliderEntry& entry) {
    Collider2D& collider = *entry.collider;
    entry.rigidbody = liveBodyAbove(collider);
    Pose2D pose = Pose2D::of(collider.transform());
    entry.z = pose.z;
    // A carried collider puts its fixture on the rigid body's Box2D body; a lone one gets a static
    // body of its own, which detach must destroy.
    if (entry.rigidbody) {
        entry.body = entryOf(*entry.rigidbody).body;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        if (pose.finite()) {
            def.position = toB2(pose.position);
            def.angle = radians(pose.rotation);
        }
        entry.body = world_.CreateBody(&def);
        entry.position = pose.position;
        entry.rotation = pose.rotation;
    }
    entry.key = FixtureShape::of(collider, entry.rigidbody, pose);
    // Only marked here, so that several changes before the next query or step cost one build.
    entry.pending = true;
    anyPending_ = true;
}

void PhysicsWorld::detach(ColliderEntry& entry) {
    // The fixture goes first, while body and rigidbody are still set, because destroyFixture needs
    // both. A body shared with a Rigidbody2D is left alone, as removeBody is what destroys it.
    destroyFixture(entry);
    entry.pending = false;
    if (!entry.rigidbody && entry.body) {
        world_.DestroyBody(entry.body);
    }
    entry.body = nullptr;
    entry.rigidbody = nullptr;
}

void PhysicsWorld::buildFixture(ColliderEntry& entry) {
    entry.fixture = entry.key.build(*entry.body, *entry.collider);
    // Box2D recomputes a body's mass from its fixtures' density when one is added or destroyed, so
    // the requested mass is set again here and in destroyFixture.
    if (entry.fixture && entry.rigidbody) {
        applyMass(entryOf(*entry.rigidbody));
    }
}

void PhysicsWorld::buildPendingFixtures() {
    if (!anyPending_) {
        return;
    }
    anyPending_ = false;
    for (ColliderEntry& entry : colliders_) {
        if (entry.pending) {
            entry.pending = false;
            buildFixture(entry);
        }
    }
}

void PhysicsWorld::destroyFixture(ColliderEntry& entry) {
    if (!entry.fixture) {
        return;
    }
    entry.body->DestroyFixture(entry.fixture);
    entry.fixture = nullptr;
    if (entry.rigidbody) {
        applyMass(entryOf(*entry.rigidbody));
    }
}

// ---- bodies ----

void PhysicsWorld::addBody(Rigidbody2D& rigidbody) {
    if (holding(rigidbody.link_)) {
        return;
    }
    Pose2D pose = Pose2D::of(rigidbody.transform());
    b2BodyDef def;
    def.type = toB2(rigidbody.bodyType_);
    if (pose.finite()) {
        def.position = toB2(pose.position);
        def.angle = radians(pose.rotation);
    }
    def.linearVelocity = toB2(rigidbody.velocity_);
    def.angularVelocity = radians(rigidbody.angularVelocity_);
    def.linearDamping = rigidbody.drag_;
    def.angularDamping = rigidbody.angularDrag_;
    def.fixedRotation =
        HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.gravityScale = rigidbody.gravityScale_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
    BodyEntry entry;
    entry.rigidbody = &rigidbody;
    entry.body = world_.CreateBody(&def);
    entry.position = pose.position;
    entry.rotation = pose.rotation;
    bodies_.push_back(entry);
    // The link must be set before the loop below, because liveBodyAbove counts only bodies the
    // world holds.
    rigidbody.link_.world = id_;
    rigidbody.link_.index = static_cast<int>(bodies_.size() - 1);
    applyMass(bodies_.back());
    // Colliders on the object and below now move with this body (unless a nearer one holds them).
    for (Collider2D* c : rigidbody.gameObject().GetComponentsInChildren<Collider2D>(true)) {
        if (holding(c->link_) != this) {
            continue;
        }
        ColliderEntry& ce = entryOf(*c);
        // Only colliders whose nearest body changed are moved, so those under a child with a live
        // body of its own stay with it.
        if (liveBodyAbove(*c) != ce.rigidbody) {
            detach(ce);
            attach(ce);
        }
    }
}

void PhysicsWorld::removeBody(Rigidbody2D& rigidbody) {
    if (holding(rigidbody.link_) != this) {
        return;
    }
    size_t index = static_cast<size_t>(rigidbody.link_.index);
    b2Body* body = bodies_[index].body;
    // Saved back to the component, so that addBody can start the next Box2D body with the same
    // velocities.
    rigidbody.velocity_ = fromB2(body->GetLinearVelocity());
    rigidbody.angularVelocity_ = degrees(body->GetAngularVelocity());
    // Its fixtures go with the Box2D body; the colliders find a new home below.
    std::vector<Ref<Collider2D>> moved;
    // The pointers are cleared before DestroyBody frees the fixtures, so that no later detach
    // touches them. Refs are kept rather than slots, because removeCollider below reshuffles the
    // table.
    for (ColliderEntry& ce : colliders_) {
        if (ce.rigidbody == &rigidbody) {
            ce.fixture = nullptr;
            ce.body = nullptr;
            ce.rigidbody = nullptr;
            moved.emplace_back(ce.collider);
        }
    }
    world_.DestroyBody(body);
    if (index + 1 != bodies_.size()) {
        bodies_[index] = bodies_.back();
        bodies_[index].rigidbody->link_.index = static_cast<int>(index);
    }
    bodies_.pop_back();
    // With the link cleared, liveBodyAbove no longer finds this body when the colliders attach
    // again.
    rigidbody.link_.world = 0;
    rigidbody.link_.index = -1;
    for (const Ref<Collider2D>& ref : moved) {
        Collider2D* c = ref.get();
        if (!c || holding(c->link_) != this) {
            continue;
        }
        if (c->isActiveAndEnabled() && c->gameObject().activeInHierarchy()) {
            attach(entryOf(*c));
        } else {
            removeCollider(*c);  // it is going to rest too
        }
    }
}

void PhysicsWorld::updateBody(Rigidbody2D& rigidbody) {
    if (holding(rigidbody.link_) != this) {
        return;
    }
    BodyEntry& entry = entryOf(rigidbody);
    b2Body* body = entry.body;
    body->SetType(toB2(rigidbody.bodyType_));
    body->SetGravityScale(rigidbody.gravityScale_);
    body->SetLinearDamping(rigidbody.drag_);
    body->SetAngularDamping(rigidbody.angularDrag_);
    body->SetFixedRotation(
        HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezeRotation));
    // Comes last because SetType and SetFixedRotation can make Box2D recompute the mass.
    applyMass(entry);
}

void PhysicsWorld::applyMass(BodyEntry& entry) {
    ApplyBodyMass(*entry.body, entry.rigidbody->mass_);
}

void PhysicsWorld::setMoveTarget(Rigidbody2D& rigidbody, Vector2 target) {
    if (holding(rigidbody.link_) == this && IsFinite(target)) {
        BodyMotion& motion = entryOf(rigidbody).motion;
        // Only noted here and passed on in beforeStep; a second call before the step replaces the
        // first target.
        motion.moveTo = true;
        motion.moveTarget = target;
    }
}

void PhysicsWorld::setTurnTarget(Rigidbody2D& rigidbody, float degreesTarget) {
    if (holding(rigidbody.link_) == this && IsFinite(degreesTarget)) {
        BodyMotion& motion = entryOf(rigidbody).motion;
        motion.turnTo = true;
        motion.turnTarget = degreesTarget;
    }
}

void PhysicsWorld::bodyMoved(Rigidbody2D& rigidbody) {
    if (holding(rigidbody.link_) != this) {
        return;
    }
    BodyEntry& entry = entryOf(rigidbody);
    const Transform& t = rigidbody.transform();
    Vector3 p = t.position();
    // Recording the pose here keeps the next syncBody from seeing a change and applying it a
    // second time.
    entry.position = {p.x, p.y};
    entry.rotation = t.eulerAngles().z;
    if (IsFinite(entry.position) && IsFinite(entry.rotation)) {
        entry.body->SetTransform(toB2(entry.position), radians(entry.rotation));
    }
}

// ---- frame ----

void PhysicsWorld::syncBody(BodyEntry& entry) {
    const Transform& t = entry.rigidbody->transform();
    Vector3 p = t.position();
    float rotation = t.eulerAngles().z;
    // The comparison is exact on purpose: the stored values were read from this same transform, so
    // any difference means it has changed since.
    if (p.x != entry.position.x || p.y != entry.position.y || rotation != entry.rotation) {
        entry.position = {p.x, p.y};
        entry.rotation = rotation;
        if (IsFinite(entry.position) && IsFinite(rotation)) {
            entry.body->SetTransform(toB2(entry.position), radians(rotation));
        }
    }
}

void PhysicsWorld::syncCollider(ColliderEntry& entry) {
    Pose2D pose = Pose2D::of(entry.collider->transform());
    // Box2D has no depth, so z is kept here for sorting hits and for rayIntersectionAll.
    entry.z = pose.z;
    // A carried collider has no body pose of its own to move; its movement within the body shows
    // up in the key instead.
    if (!entry.rigidbody && (pose.position != entry.position || pose.rotation != entry.rotation)) {
        entry.position = pose.position;
        entry.rotation = pose.rotation;
        if (pose.finite()) {
            entry.body->SetTransform(toB2(pose.position), radians(pose.rotation));
        }
    }
    FixtureShape key = FixtureShape::of(*entry.collider, entry.rigidbody, pose);
    // An equal key leaves the fixture and its contacts alone. A changed one, such as a scale going
    // from 1 to 2 or a flipped trigger flag, drops the fixture now and leaves the new one to
    // buildPendingFixtures.
    if (!(key == entry.key)) {
        entry.key = key;
        destroyFixture(entry);
        entry.pending = true;
        anyPending_ = true;
    }
}

void PhysicsWorld::syncTransforms() {
    for (BodyEntry& entry : bodies_) {
        syncBody(entry);
    }
    for (ColliderEntry& entry : colliders_) {
        syncCollider(entry);
    }
    buildPendingFixtures();
}

void PhysicsWorld::beforeStep(float seconds) {
    for (BodyEntry& entry : bodies_) {
        entry.motion.beforeStep(*entry.body, entry.rigidbody->constraints_, seconds);
    }
}

void PhysicsWorld::afterStep() {
    for (BodyEntry& entry : bodies_) {
        // entry.position has not been updated yet, so the motion gets the position recorded before
        // the step; moveObject overwrites it afterwards.
        entry.motion.afterStep(*entry.body, entry.rigidbody->constraints_, entry.position);
        if (entry.body->GetType() != b2_staticBody) {
            moveObject(entry);
        }
    }
}

void PhysicsWorld::moveObject(BodyEntry& entry) {
    b2Vec2 position = entry.body->GetPosition();
    Transform& t = entry.rigidbody->transform();
    float z = t.position().z;
    t.position({position.x, position.y, z});
    t.eulerAngles({0, 0, degrees(entry.body->GetAngle())});
    // Read back rather than taken from Box2D: the transform may return slightly different numbers,
    // and syncBody would take those for a move and push them into the body.
    Vector3 p = t.position();
    entry.position = {p.x, p.y};
    entry.rotation = t.eulerAngles().z;
}

void PhysicsWorld::step(float seconds) {
    // Written this way round so that NaN is refused along with zero and negative times.
    if (!(seconds > 0)) {
        return;
    }
    // The sync comes first so that the step works from the current transforms. Contact calls come
    // last, when Step has released its lock and the transforms carry the new poses, so callbacks
    // may change or destroy physics objects.
    syncTransforms();
    beforeStep(seconds);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    afterStep();
    contacts_.dispatch();
}

// ---- queries ----

void PhysicsWorld::beforeQuery() {
    if (autoSync) {
        syncTransforms();
    }
    // Needed without autoSync too: a collider enabled since the last sync has only a pending entry
    // and would be missed.
    buildPendingFixtures();
}

float PhysicsWorld::zOf(const Collider2D& collider) const {
    // The z of the last sync, not the transform's present one; the collider must belong to this
    // world.
    return colliders_[static_cast<size_t>(collider.link_.index)].z;
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vector2 origin, Vector2 direction,
                                                   float distance) {
    std::vector<RaycastHit2D> hits;
    raycastAllUnsorted(origin, direction, distance, hits);
    WorldQueries::sortHits(hits, [this](const Collider2D& c) { return zOf(c); });
    return hits;
}

void PhysicsWorld::raycastAllUnsorted(Vector2 origin, Vector2 direction, float distance,
                                      std::vector<RaycastHit2D>& out) {
    beforeQuery();
    WorldQueries::lineHits(world_, origin, direction, distance, out);
}

void PhysicsWorld::raycastAllUnsorted(Vector2 origin, Vector2 direction, float distance,
                                      ColliderVisitor& visitor) {
    beforeQuery();
    WorldQueries::lineHits(world_, origin, direction, distance, visitor);
}

std::vector<RaycastHit2D> PhysicsWorld::rayIntersectionAll(const Ray& ray, float distance) {
    std::vector<RaycastHit2D> hits;
    float length = ray.direction.magnitude();
    // An infinite distance is allowed and cut to kMaxRayLength below; a NaN distance fails the >=
    // test and gives no hits.
    if (!(length > 0) || !IsFinite(length) || !(distance >= 0) || !IsFinite(ray.origin.xy()) ||
        !IsFinite(ray.origin.z)) {
        return hits;
    }
    Vector3 unit = ray.direction / length;
    if (std::fabs(unit.z) < 1e-6f) {
        // Along the colliders' plane: an ordinary line cast.
        return raycastAll(ray.origin.xy(), unit.xy(), distance);
    }
    beforeQuery();
    // With unit (0.6, 0, 0.8) and a cast of 10, the shadow searched below runs 6 along x.
    float cast = std::min(distance, WorldQueries::kMaxRayLength);
    // Every collider the ray meets lies under the ray's shadow on the plane; each candidate is
    // then met in its own plane.
    std::vector<Collider2D*> candidates =
        WorldQueries::underShadow(world_, ray.origin.xy(), unit.xy() * cast);
    for (Collider2D* c : candidates) {
        const ColliderEntry& entry = colliders_[static_cast<size_t>(c->link_.index)];
        // How far along the ray the collider's plane lies: from z -10 with unit.z 0.5, a collider
        // at z 0 is met at t = 20. A negative t lies behind the origin.
        float t = (entry.z - ray.origin.z) / unit.z;
        if (t < 0 || t > cast || !entry.fixture) {
            continue;
        }
        Vector3 at = ray.origin + unit * t;
        // Being under the shadow is not yet a hit; this tests the very point where the ray crosses
        // the collider's plane.
        if (!entry.fixture->TestPoint(b2Vec2(at.x, at.y))) {
            continue;
        }
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = at.xy();
        hit.distance = t;
        hit.fraction = t / cast;
        hits.push_back(hit);
    }
    WorldQueries::sortHits(hits, [this](const Collider2D& c) { return zOf(c); });
    return hits;
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vector2 point) {
    beforeQuery();
    std::vector<Collider2D*> found;
    if (!IsFinite(point)) {
        return found;
    }
    WorldQueries::collidersAt(world_, point, found);
    // Sorting needs z, which Box2D does not know, so the sort asks this world's table for it.
    WorldQueries::sortColliders(found, [this](const Collider2D& c) { return zOf(c); });
    return found;
}

void PhysicsWorld::overlapPointAll(Vector2 point, ColliderVisitor& visitor) {
    beforeQuery();
    // A point that is not finite leaves the visitor uncalled, though the transforms may already
    // have been synced.
    if (IsFinite(point)) {
        WorldQueries::collidersAt(world_, point, visitor);
    }
}

}  // namespace engine
