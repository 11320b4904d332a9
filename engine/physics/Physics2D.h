#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderVisitor.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider2D;

// Queries and settings of the 2D physics world. Queries see colliders as the world last
// placed them: at every frame start, before every physics step and on SyncTransforms (or
// before each query with autoSyncTransforms). A collider that enters the world (enabled,
// activated, created) is placed at once.
class Physics2D {
  public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Acceleration of dynamic bodies; (0, -9.81) by default.
    static Vector2 gravity();
    static void gravity(Vector2 value);
    // Places colliders from their transforms before every query (off by default).
    static bool autoSyncTransforms();
    static void autoSyncTransforms(bool value);

    // Every collider along the line from `origin` in `direction` up to `distance`, nearest
    // first; colliders holding the origin come first, at distance 0. A zero direction finds
    // the colliders holding the origin. Triggers are included.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Infinity);
    // RaycastAll's hits in no particular order, into `results` (cleared first, its storage
    // reused): for callers that rank the hits their own way and would only waste the sort.
    static void RaycastAllUnsorted(Vector2 origin, Vector2 direction,
                                   std::vector<RaycastHit2D>& results, float distance = Infinity);
    // RaycastAll's hits told one by one to `visitor`, in no particular order, with no list
    // made: the cheapest way to pick one of them.
    static void RaycastAllUnsorted(Vector2 origin, Vector2 direction, ColliderVisitor& visitor,
                                   float distance = Infinity);
    // The nearest of RaycastAll, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity);
    // Every collider that a 3D ray meets in the plane z = the collider's z, nearest first
    // (for an orthographic camera's ray: every collider holding the point, front to back).
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = Infinity);
    // The nearest of GetRayIntersectionAll, or an empty hit.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity);
    // A collider holding `point` (the one with the lowest z, then the oldest), or null.
    static Collider2D* OverlapPoint(Vector2 point);
    // Every collider holding `point`, by z then age.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The same colliders told one by one to `visitor` (at distance 0), in no particular order,
    // with no list made: what RaycastAllUnsorted tells for a zero direction, minus the checks
    // of a cast.
    static void OverlapPointAll(Vector2 point, ColliderVisitor& visitor);
    // Moves the world's colliders and bodies to where their transforms are now.
    static void SyncTransforms();
};

}  // namespace engine
