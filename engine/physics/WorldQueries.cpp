/*
 * Answers point and line questions about a Box2D world through short-lived callback objects that
 * either fill the caller's vector or tell a visitor. A point question asks for the fixtures near a
 * box of zero size and then tests the exact shape. A line question joins two answers, the
 * colliders that hold the origin and those the ray crosses, because a Box2D ray does not report a
 * solid shape it starts inside. The two line functions share the same input checks and the same
 * minimum cast length, so they agree on when a ray is cast.
 */
#include "engine/physics/WorldQueries.h"

#include <algorithm>

#include "engine/physics/B2Math.h"
#include "engine/physics/Pose2D.h"

namespace engine {

namespace {
// Below this a cast is a point test (Box2D cannot cast a segment of zero length).
constexpr float kMinCastLength = 1e-5f;

class PointQuery : public b2QueryCallback {
  public:
    PointQuery(b2Vec2 point, std::vector<Collider2D*>& out) : point_(point), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The box query works on the enlarged boxes of Box2D's tree, so it also reports fixtures
        // that are merely near; the shape test drops those.
        if (fixture->TestPoint(point_)) {
            out_.push_back(colliderOf(fixture));
        }
        // True asks Box2D for the next fixture; false would end the query at the first one.
        return true;
    }

  private:
    b2Vec2 point_;
    std::vector<Collider2D*>& out_;
};

// The colliders holding a point, as hits at that point.
class PointHits : public b2QueryCallback {
  public:
    PointHits(b2Vec2 point, Vector2 normal, std::vector<RaycastHit2D>& out)
        : point_(point), normal_(normal), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) {
            // Only collider, point and normal are set here; distance and fraction keep the values
            // of a fresh hit.
            RaycastHit2D hit;
            hit.collider = colliderOf(fixture);
            hit.point = fromB2(point_);
            hit.normal = normal_;
            out_.push_back(hit);
        }
        return true;
    }

  private:
    b2Vec2 point_;
    Vector2 normal_;
    std::vector<RaycastHit2D>& out_;
};

// The colliders holding a point, told to a visitor.
class PointVisits : public b2QueryCallback {
  public:
    PointVisits(b2Vec2 point, ColliderVisitor& visitor) : point_(point), visitor_(visitor) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) {
            visitor_.visit(*colliderOf(fixture), 0);
        }
        return true;
    }

  private:
    b2Vec2 point_;
    ColliderVisitor& visitor_;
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
        // A fraction of the segment, not a length: the callback does not know how long the cast
        // is, so lineHits works out the distance.
        hit.fraction = fraction;
        out_.push_back(hit);
        return 1;  // keep going: every hit is wanted, not only the nearest
    }

  private:
    std::vector<RaycastHit2D>& out_;
};

}  // namespace

void WorldQueries::collidersAt(const b2World& world, Vector2 point, std::vector<Collider2D*>& out) {
    PointQuery query(toB2(point), out);
    b2AABB box;
    box.lowerBound = toB2(point);
    // Equal corners are enough, as Box2D counts boxes that merely touch as overlapping.
    box.upperBound = toB2(point);
    world.QueryAABB(&query, box);
}

void WorldQueries::collidersAlong(const b2World& world, Vector2 a, Vector2 b,
                                  std::vector<RaycastHit2D>& out) {
    SegmentQuery query(out);
    world.RayCast(&query, toB2(a), toB2(b));
}

void WorldQueries::lineHits(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                            std::vector<RaycastHit2D>& hits) {
    // Written as a negated comparison so that a NaN distance is rejected too. An infinite distance
    // passes and is cut to kMaxRayLength below.
    if (!(distance >= 0) || !IsFinite(origin) || !IsFinite(direction)) {
        return;
    }
    float length = direction.magnitude();
    // A zero direction keeps a zero unit vector instead of dividing by zero; the point hits then
    // get a zero normal and no ray is cast.
    Vector2 unit = length > 0 ? direction / length : Vector2{};
    // The colliders holding the origin are hits themselves: the point query writes them
    // straight into the result.
    size_t first = hits.size();
    PointHits query(toB2(origin), unit * -1.0f, hits);
    b2AABB box;
    box.lowerBound = toB2(origin);
    box.upperBound = toB2(origin);
    world.QueryAABB(&query, box);
    // Hits from first up to inside are the ones this call found at the origin. Anything before
    // first was in the caller's vector already and must not take part in the duplicate check.
    size_t inside = hits.size();
    float cast = std::min(distance, kMaxRayLength);
    if (length > 0 && cast >= kMinCastLength) {
        std::vector<RaycastHit2D> crossed;
        collidersAlong(world, origin, origin + unit * cast, crossed);
        for (RaycastHit2D& hit : crossed) {
            // Rebuilt from indices on each turn, because the push_back below may move the vector's
            // storage and leave older iterators dangling.
            auto begin = hits.begin() + static_cast<ptrdiff_t>(first);
            auto end = hits.begin() + static_cast<ptrdiff_t>(inside);
            bool holds = std::any_of(
                begin, end, [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
            if (!holds) {
                // The unit vector makes the segment exactly cast long, so the fraction scales to
                // world units: 0.25 of a cast of 10 is a distance of 2.5.
                hit.distance = hit.fraction * cast;
                hits.push_back(hit);
            }
        }
    }
}

void WorldQueries::castHits(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                            ColliderVisitor& visitor) {
    // Crossed colliders are told apart from the holding ones in the list.
    std::vector<RaycastHit2D> hits;
    // The list is complete before the first visit, so here the visitor runs after the world's
    // queries have ended.
    lineHits(world, origin, direction, distance, hits);
    for (const RaycastHit2D& hit : hits) {
        visitor.visit(*hit.collider, hit.distance);
    }
}

void WorldQueries::lineHits(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                            ColliderVisitor& visitor) {
    if (!(distance >= 0) || !IsFinite(origin) || !IsFinite(direction)) {
        return;
    }
    bool zero = direction.x == 0 && direction.y == 0;  // the camera's straight view
    // The magnitude is tested as well, for a direction whose components are not zero but whose
    // length comes out as 0. These are the conditions under which the list version casts its ray.
    if (!zero && direction.magnitude() > 0 && std::min(distance, kMaxRayLength) >= kMinCastLength) {
        castHits(world, origin, direction, distance, visitor);
        return;
    }
    collidersAt(world, origin, visitor);
}

void WorldQueries::collidersAt(const b2World& world, Vector2 point, ColliderVisitor& visitor) {
    // The visitor is called while Box2D is still walking its tree, so it must not add or remove
    // fixtures.
    PointVisits query(toB2(point), visitor);
    b2AABB box;
    box.lowerBound = toB2(point);
    box.upperBound = toB2(point);
    world.QueryAABB(&query, box);
}

std::vector<Collider2D*> WorldQueries::underShadow(const b2World& world, Vector2 start,
                                                   Vector2 shadow) {
    std::vector<Collider2D*> candidates;
    collidersAt(world, start, candidates);
    // A shorter shadow is treated as a point, since Box2D needs a segment with length; the
    // colliders at the start are still returned.
    if (shadow.magnitude() >= kMinCastLength) {
        std::vector<RaycastHit2D> crossed;
        collidersAlong(world, start, start + shadow, crossed);
        for (const RaycastHit2D& hit : crossed) {
            candidates.push_back(hit.collider);
        }
    }
    // Sorting by address puts equal pointers side by side, which unique needs to remove them. The
    // resulting order has no meaning in the scene and can differ between runs.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

}  // namespace engine
