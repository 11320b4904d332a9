#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderVisitor.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

// The Box2D queries behind the world's ray casts and point tests, and the order their answers
// are given in.
class WorldQueries {
  public:
    // Rays of unlimited length are cast this far: far beyond any scene, short enough for floats.
    static constexpr float kMaxRayLength = 100000.0f;

    // Adds every collider a line from `origin` along `direction` meets within `distance`,
    // unsorted: those holding the origin (met there, the normal against the line) and those it
    // crosses. Nothing for numbers that are not real or a negative distance.
    static void lineHits(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                         std::vector<RaycastHit2D>& hits);
    // The same hits told to `visitor`. Without a cast (a zero direction, the pointer's case)
    // the colliders holding the origin are told straight from the point query.
    static void lineHits(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                         ColliderVisitor& visitor);
    // Each collider under a shadow on the plane, once: holding its start or crossed by it.
    static std::vector<Collider2D*> underShadow(const b2World& world, Vector2 start,
                                                Vector2 shadow);
    // Adds the colliders holding `point`, triggers included, in no particular order.
    static void collidersAt(const b2World& world, Vector2 point, std::vector<Collider2D*>& out);
    // The same colliders told to `visitor` (at distance 0), with no list made.
    static void collidersAt(const b2World& world, Vector2 point, ColliderVisitor& visitor);
    // Adds the colliders the segment a-b crosses (a must differ from b), with where, at which
    // normal and at which fraction of the segment, in no particular order.
    static void collidersAlong(const b2World& world, Vector2 a, Vector2 b,
                               std::vector<RaycastHit2D>& out);
    // Nearest first; at one distance the collider in front (the smaller z `depthOf` gives),
    // then the one made first, so equal queries give equal answers.
    template <typename DepthOf>
    static void sortHits(std::vector<RaycastHit2D>& hits, const DepthOf& depthOf) {
        std::sort(hits.begin(), hits.end(), [&](const RaycastHit2D& x, const RaycastHit2D& y) {
            if (x.distance != y.distance) {
                return x.distance < y.distance;
            }
            return inFront(*x.collider, *y.collider, depthOf);
        });
    }
    // In front first, then the one made first.
    template <typename DepthOf>
    static void sortColliders(std::vector<Collider2D*>& colliders, const DepthOf& depthOf) {
        std::sort(
            colliders.begin(), colliders.end(),
            [&](const Collider2D* x, const Collider2D* y) { return inFront(*x, *y, depthOf); });
    }

  private:
    // The visiting query's cast, through the list (kept apart so that the point query, the
    // pointer's, stays lean).
    [[gnu::noinline]] static void castHits(const b2World& world, Vector2 origin, Vector2 direction,
                                           float distance, ColliderVisitor& visitor);
    template <typename DepthOf>
    static bool inFront(const Collider2D& x, const Collider2D& y, const DepthOf& depthOf) {
        float zx = depthOf(x);
        float zy = depthOf(y);
        if (zx != zy) {
            return zx < zy;
        }
        return x.GetInstanceID() < y.GetInstanceID();
    }
};

}  // namespace engine
