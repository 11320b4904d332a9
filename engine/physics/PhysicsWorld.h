#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/ColliderVisitor.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/FixtureShape.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct Ray;

// The Box2D world behind the module's components: one per run, created on first use and
// forgotten with the other class-wide state. It keeps a table of the colliders and bodies
// that take part, places them from their transforms, steps the simulation at the engine's
// physics step and answers queries.
//
// A collider without a live body gets a static Box2D body of its own at its transform's place;
// a collider below a live Rigidbody2D becomes a fixture of that body, placed relative to it.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;

    // The world (created on first use), or the world if one exists.
    static PhysicsWorld& get();
    static PhysicsWorld* current();
    // The world holding `link`, or null when it is gone or never held it.
    static PhysicsWorld* holding(const detail::PhysicsLink& link);
    std::uint64_t id() const { return id_; }

    // --- membership ---
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    // Builds the collider's shape again (size, offset, trigger changed).
    void rebuildCollider(Collider2D& collider);
    Rigidbody2D* bodyOf(const Collider2D& collider) const;
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    b2Body* b2BodyOf(const Rigidbody2D& body) const;
    // Re-applies a body's type, mass and other settings after one of them changed.
    void updateBody(Rigidbody2D& body);
    void setMoveTarget(Rigidbody2D& body, Vector2 target);
    void setTurnTarget(Rigidbody2D& body, float degrees);
    // Records the transform's place as the body's, after the body or the transform was moved.
    void bodyMoved(Rigidbody2D& body);

    // --- frame ---
    void syncTransforms();
    void step(float seconds);

    // --- queries ---
    std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction, float distance);
    // The same hits in no particular order, added to `out`.
    void raycastAllUnsorted(Vector2 origin, Vector2 direction, float distance,
                            std::vector<RaycastHit2D>& out);
    void raycastAllUnsorted(Vector2 origin, Vector2 direction, float distance,
                            ColliderVisitor& visitor);
    std::vector<RaycastHit2D> rayIntersectionAll(const Ray& ray, float distance);
    std::vector<Collider2D*> overlapPointAll(Vector2 point);
    void overlapPointAll(Vector2 point, ColliderVisitor& visitor);
    // Syncs first when the automatic sync is on.
    void beforeQuery();

    Vector2 gravity() const;
    void gravity(Vector2 value);
    bool autoSync = false;

  private:
    struct ColliderEntry {
        Collider2D* collider = nullptr;
        Rigidbody2D* rigidbody = nullptr;  // the live body it moves with, or null
        b2Body* body = nullptr;            // its own static body, or the rigidbody's
        b2Fixture* fixture = nullptr;      // null while its shape is degenerate or pending
        bool pending = false;              // its fixture is still to be built
        FixtureShape key;
        Vector2 position;  // own body only: place and turn last given to it
        float rotation = 0;
        float z = 0;
    };
    struct BodyEntry {
        Rigidbody2D* rigidbody = nullptr;
        b2Body* body = nullptr;
        Vector2 position;  // the transform's place when last synced or written
        float rotation = 0;
        BodyMotion motion;
    };

    ColliderEntry& entryOf(const Collider2D& collider);
    BodyEntry& entryOf(const Rigidbody2D& body);
    Rigidbody2D* liveBodyAbove(const Collider2D& collider) const;
    void attach(ColliderEntry& entry);
    void detach(ColliderEntry& entry);
    void buildFixture(ColliderEntry& entry);
    // Builds the fixtures of colliders added or reshaped since the last call. A collider is
    // often sized and made a trigger right after it is added; building once, later, spares
    // Box2D a destroy for each change, which costs a scan of its pending moves.
    void buildPendingFixtures();
    void destroyFixture(ColliderEntry& entry);
    void applyMass(BodyEntry& entry);
    void syncCollider(ColliderEntry& entry);
    void syncBody(BodyEntry& entry);
    void beforeStep(float seconds);
    void afterStep();
    // The object follows its body after a step.
    void moveObject(BodyEntry& entry);
    float zOf(const Collider2D& collider) const;

    std::uint64_t id_;
    ContactPairs contacts_;
    b2World world_;
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    bool anyPending_ = false;
};

}  // namespace engine
