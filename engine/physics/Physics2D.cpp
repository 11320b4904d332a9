/*
 * A static front for the current PhysicsWorld. Getters and queries look the world up with
 * current() and fall back to defaults or empty results when there is none, so asking does not
 * create one; the setters use get(), since their value needs a world to be stored in. The
 * single-hit queries run the matching full query and take its first element, so their choice rests
 * on that query's sorting.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector2 Physics2D::gravity() {
    PhysicsWorld* world = PhysicsWorld::current();
    // The same default that the PhysicsWorld constructor uses; keep the two equal, or the reading
    // would change once a world comes into being.
    return world ? world->gravity() : Vector2{0, -9.81f};
}

// A value that is not finite is dropped by the world, which keeps its former gravity.
void Physics2D::gravity(Vector2 value) {
    PhysicsWorld::get().gravity(value);
}

bool Physics2D::autoSyncTransforms() {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->autoSync;
}

void Physics2D::autoSyncTransforms(bool value) {
    PhysicsWorld::get().autoSync = value;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? world->raycastAll(origin, direction, distance) : std::vector<RaycastHit2D>{};
}

void Physics2D::RaycastAllUnsorted(Vector2 origin, Vector2 direction,
                                   std::vector<RaycastHit2D>& results, float distance) {
    // Cleared even without a world, so hits of an earlier call cannot pass for new ones.
    results.clear();
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->raycastAllUnsorted(origin, direction, distance, results);
    }
}

void Physics2D::RaycastAllUnsorted(Vector2 origin, Vector2 direction, ColliderVisitor& visitor,
                                   float distance) {
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->raycastAllUnsorted(origin, direction, distance, visitor);
    }
}

// Collects and sorts all the hits before taking the first, so the cost grows with the colliders on
// the line.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? world->rayIntersectionAll(ray, distance) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(ray, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    std::vector<Collider2D*> found = OverlapPointAll(point);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? world->overlapPointAll(point) : std::vector<Collider2D*>{};
}

void Physics2D::OverlapPointAll(Vector2 point, ColliderVisitor& visitor) {
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->overlapPointAll(point, visitor);
    }
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->syncTransforms();
    }
}

}  // namespace engine
