#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerNotifications.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"

namespace engine {

namespace {
std::uint64_t nextWorldId = 1;

// Rays of unlimited length are cast this far: far beyond any scene, short enough for floats.
constexpr float kMaxRayLength = 100000.0f;
// Below this a cast is a point test (Box2D cannot cast a segment of zero length).
constexpr float kMinCastLength = 1e-5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kMinMass = 0.0001f;

b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
float radians(float degrees) {
    return degrees * (Mathf::PI / 180.0f);
}
float degrees(float radians) {
    return radians * (180.0f / Mathf::PI);
}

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

Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

class PointQuery : public b2QueryCallback {
  public:
    PointQuery(b2Vec2 point, std::vector<Collider2D*>& out) : point_(point), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) {
            out_.push_back(colliderOf(fixture));
        }
        return true;
    }

  private:
    b2Vec2 point_;
    std::vector<Collider2D*>& out_;
};

class SegmentQuery : public b2RayCastCallback {
  public:
    explicit SegmentQuery(std::vector<RaycastHit2D>& out) : out_(out) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        RaycastHit2D hit;
        hit.collider = colliderOf(fixture);
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.fraction = fraction;
        out_.push_back(hit);
        return 1;  // keep going: every hit is wanted, not only the nearest
    }

  private:
    std::vector<RaycastHit2D>& out_;
};
}  // namespace

PhysicsWorld::PhysicsWorld()
    : id_(nextWorldId++),
      contacts_([this](const Collider2D& c) { return bodyOf(c); }),
      world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(&contacts_);
    // Sleeping bodies ignore colliders moved onto them by their transforms; the scenes are
    // small, so every body stays awake.
    world_.SetAllowSleeping(false);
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
    world_.SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::get() {
    return StaticSlot<PhysicsWorld>::get();
}

PhysicsWorld* PhysicsWorld::current() {
    return StaticSlot<PhysicsWorld>::exists() ? &StaticSlot<PhysicsWorld>::get() : nullptr;
}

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
    return colliders_[static_cast<size_t>(collider.link_.index)];
}

PhysicsWorld::BodyEntry& PhysicsWorld::entryOf(const Rigidbody2D& body) {
    return bodies_[static_cast<size_t>(body.link_.index)];
}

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

PhysicsWorld::ShapeKey PhysicsWorld::keyFor(const Collider2D& collider, Rigidbody2D* rigidbody,
                                            const Pose2D& pose) const {
    ShapeKey key;
    key.shape = collider.shape();
    key.scale = pose.scale;
    key.trigger = collider.isTrigger();
    if (!pose.finite()) {
        key.scale = {0, 0};  // no shape until the transform is sound again
        return key;
    }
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
    detach(colliders_[index]);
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
    entry.key = keyFor(collider, entry.rigidbody, pose);
    entry.pending = true;
    anyPending_ = true;
}

void PhysicsWorld::detach(ColliderEntry& entry) {
    destroyFixture(entry);
    entry.pending = false;
    if (!entry.rigidbody && entry.body) {
        world_.DestroyBody(entry.body);
    }
    entry.body = nullptr;
    entry.rigidbody = nullptr;
}

void PhysicsWorld::buildFixture(ColliderEntry& entry) {
    const ShapeKey& key = entry.key;
    ColliderShape::Scaled s = key.shape.scaled(key.scale);
    if (s.degenerate()) {
        entry.fixture = nullptr;
        return;
    }
    b2FixtureDef def;
    def.density = 1;  // gives the centre of mass; the body's mass is set on top
    def.friction = kFriction;
    def.isSensor = key.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
    Vector2 center = RotateDegrees(s.center, key.relativeRotation) + key.relativePosition;
    b2PolygonShape box;
    b2CircleShape circle;
    if (s.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(s.halfExtents.x, s.halfExtents.y, toB2(center), radians(key.relativeRotation));
        def.shape = &box;
    } else {
        circle.m_p = toB2(center);
        circle.m_radius = s.radius;
        def.shape = &circle;
    }
    entry.fixture = entry.body->CreateFixture(&def);
    if (entry.rigidbody) {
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
    rigidbody.link_.world = id_;
    rigidbody.link_.index = static_cast<int>(bodies_.size() - 1);
    applyMass(bodies_.back());
    // Colliders on the object and below now move with this body (unless a nearer one holds them).
    for (Collider2D* c : rigidbody.gameObject().GetComponentsInChildren<Collider2D>(true)) {
        if (holding(c->link_) != this) {
            continue;
        }
        ColliderEntry& ce = entryOf(*c);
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
    rigidbody.velocity_ = fromB2(body->GetLinearVelocity());
    rigidbody.angularVelocity_ = degrees(body->GetAngularVelocity());
    // Its fixtures go with the Box2D body; the colliders find a new home below.
    std::vector<Ref<Collider2D>> moved;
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
    applyMass(entry);
}

void PhysicsWorld::applyMass(BodyEntry& entry) {
    b2Body* body = entry.body;
    if (body->GetType() != b2_dynamicBody) {
        return;
    }
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float mass = std::max(entry.rigidbody->mass_, kMinMass);
    if (data.mass > 0) {
        // Keep the shapes' centre and spread of mass, scaled to the body's own mass.
        float c2 = b2Dot(data.center, data.center);
        float aboutCenter = data.I - data.mass * c2;
        data.I = aboutCenter * (mass / data.mass) + mass * c2;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsWorld::setMoveTarget(Rigidbody2D& rigidbody, Vector2 target) {
    if (holding(rigidbody.link_) == this && IsFinite(target)) {
        BodyEntry& entry = entryOf(rigidbody);
        entry.moveTo = true;
        entry.moveTarget = target;
    }
}

void PhysicsWorld::setTurnTarget(Rigidbody2D& rigidbody, float degreesTarget) {
    if (holding(rigidbody.link_) == this && IsFinite(degreesTarget)) {
        BodyEntry& entry = entryOf(rigidbody);
        entry.turnTo = true;
        entry.turnTarget = degreesTarget;
    }
}

void PhysicsWorld::bodyMoved(Rigidbody2D& rigidbody) {
    if (holding(rigidbody.link_) != this) {
        return;
    }
    BodyEntry& entry = entryOf(rigidbody);
    const Transform& t = rigidbody.transform();
    Vector3 p = t.position();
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
    entry.z = pose.z;
    if (!entry.rigidbody && (pose.position != entry.position || pose.rotation != entry.rotation)) {
        entry.position = pose.position;
        entry.rotation = pose.rotation;
        if (pose.finite()) {
            entry.body->SetTransform(toB2(pose.position), radians(pose.rotation));
        }
    }
    ShapeKey key = keyFor(*entry.collider, entry.rigidbody, pose);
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
        b2Body* body = entry.body;
        entry.savedVelocity = body->GetLinearVelocity();
        entry.savedAngularVelocity = body->GetAngularVelocity();
        if (entry.moveTo) {
            body->SetLinearVelocity(
                toB2((entry.moveTarget - fromB2(body->GetPosition())) / seconds));
        }
        if (entry.turnTo) {
            body->SetAngularVelocity((radians(entry.turnTarget) - body->GetAngle()) / seconds);
        }
        RigidbodyConstraints2D c = entry.rigidbody->constraints_;
        if (HasConstraint(c, RigidbodyConstraints2D::FreezeRotation)) {
            // Box2D's fixed rotation only removes the inertia; a set spin would still turn it.
            body->SetAngularVelocity(0);
        }
        b2Vec2 v = body->GetLinearVelocity();
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) {
            v.x = 0;
        }
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) {
            v.y = 0;
        }
        body->SetLinearVelocity(v);
    }
}

void PhysicsWorld::afterStep() {
    for (BodyEntry& entry : bodies_) {
        b2Body* body = entry.body;
        Rigidbody2D& rigidbody = *entry.rigidbody;
        b2Vec2 position = body->GetPosition();
        float angle = body->GetAngle();
        b2Vec2 velocity = body->GetLinearVelocity();
        // A move or turn lands exactly on its target and leaves the body's own speeds alone.
        if (entry.moveTo) {
            position = toB2(entry.moveTarget);
            velocity = entry.savedVelocity;
            entry.moveTo = false;
        }
        if (entry.turnTo) {
            angle = radians(entry.turnTarget);
            body->SetAngularVelocity(entry.savedAngularVelocity);
            entry.turnTo = false;
        }
        RigidbodyConstraints2D c = rigidbody.constraints_;
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) {
            position.x = entry.position.x;
            velocity.x = 0;
        }
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) {
            position.y = entry.position.y;
            velocity.y = 0;
        }
        if (position != body->GetPosition() || angle != body->GetAngle()) {
            body->SetTransform(position, angle);
        }
        body->SetLinearVelocity(velocity);
        if (body->GetType() == b2_staticBody) {
            continue;
        }
        // The object follows its body.
        Transform& t = rigidbody.transform();
        float z = t.position().z;
        t.position({position.x, position.y, z});
        t.eulerAngles({0, 0, degrees(angle)});
        Vector3 p = t.position();
        entry.position = {p.x, p.y};
        entry.rotation = t.eulerAngles().z;
    }
}

void PhysicsWorld::step(float seconds) {
    if (!(seconds > 0)) {
        return;
    }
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
    buildPendingFixtures();
}

float PhysicsWorld::zOf(const Collider2D& collider) const {
    return colliders_[static_cast<size_t>(collider.link_.index)].z;
}

void PhysicsWorld::collidersAt(Vector2 point, std::vector<Collider2D*>& out) const {
    PointQuery query(toB2(point), out);
    b2AABB box;
    box.lowerBound = toB2(point);
    box.upperBound = toB2(point);
    world_.QueryAABB(&query, box);
}

void PhysicsWorld::collidersAlong(Vector2 a, Vector2 b, std::vector<RaycastHit2D>& out) const {
    SegmentQuery query(out);
    world_.RayCast(&query, toB2(a), toB2(b));
}

void PhysicsWorld::sortHits(std::vector<RaycastHit2D>& hits) const {
    std::sort(hits.begin(), hits.end(), [this](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) {
            return x.distance < y.distance;
        }
        float zx = zOf(*x.collider);
        float zy = zOf(*y.collider);
        if (zx != zy) {
            return zx < zy;
        }
        return x.collider->GetInstanceID() < y.collider->GetInstanceID();
    });
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vector2 origin, Vector2 direction,
                                                   float distance) {
    beforeQuery();
    std::vector<RaycastHit2D> hits;
    if (!(distance >= 0) || !IsFinite(origin) || !IsFinite(direction)) {
        return hits;
    }
    float length = direction.magnitude();
    Vector2 unit = length > 0 ? direction / length : Vector2{};
    std::vector<Collider2D*> inside;
    collidersAt(origin, inside);
    for (Collider2D* c : inside) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin;
        hit.normal = unit * -1.0f;
        hits.push_back(hit);
    }
    float cast = std::min(distance, kMaxRayLength);
    if (length > 0 && cast >= kMinCastLength) {
        std::vector<RaycastHit2D> crossed;
        collidersAlong(origin, origin + unit * cast, crossed);
        for (RaycastHit2D& hit : crossed) {
            if (std::find(inside.begin(), inside.end(), hit.collider) == inside.end()) {
                hit.distance = hit.fraction * cast;
                hits.push_back(hit);
            }
        }
    }
    sortHits(hits);
    return hits;
}

std::vector<RaycastHit2D> PhysicsWorld::rayIntersectionAll(const Ray& ray, float distance) {
    std::vector<RaycastHit2D> hits;
    float length = ray.direction.magnitude();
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
    float cast = std::min(distance, kMaxRayLength);
    // Every collider the ray meets lies under the ray's shadow on the plane: it holds the
    // shadow's start or is crossed by it. Each candidate is then met in its own plane.
    Vector2 start = ray.origin.xy();
    std::vector<Collider2D*> candidates;
    collidersAt(start, candidates);
    Vector2 shadow = unit.xy() * cast;
    if (shadow.magnitude() >= kMinCastLength) {
        std::vector<RaycastHit2D> crossed;
        collidersAlong(start, start + shadow, crossed);
        for (const RaycastHit2D& hit : crossed) {
            candidates.push_back(hit.collider);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (Collider2D* c : candidates) {
        const ColliderEntry& entry = colliders_[static_cast<size_t>(c->link_.index)];
        float t = (entry.z - ray.origin.z) / unit.z;
        if (t < 0 || t > cast || !entry.fixture) {
            continue;
        }
        Vector3 at = ray.origin + unit * t;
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
    sortHits(hits);
    return hits;
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vector2 point) {
    beforeQuery();
    std::vector<Collider2D*> found;
    if (!IsFinite(point)) {
        return found;
    }
    collidersAt(point, found);
    std::sort(found.begin(), found.end(), [this](const Collider2D* x, const Collider2D* y) {
        float zx = zOf(*x);
        float zy = zOf(*y);
        if (zx != zy) {
            return zx < zy;
        }
        return x->GetInstanceID() < y->GetInstanceID();
    });
    return found;
}

}  // namespace engine
