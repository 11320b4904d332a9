/*
 * Checks the Physics2D queries against small scenes whose answers can be worked out by hand. A
 * test builds objects, may move, disable or destroy them, and then compares the names of the hits,
 * in order where the query sorts. Transform changes reach the world through SyncTransforms, a
 * harness step or automatic sync, so a test that moves an object does one of these before it
 * expects the new place. The buffer and visitor forms are held against the sorted forms, and the
 * parameterised suites run one body over several removals and placements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PhysicsQuery : public ::testing::Test {
  protected:
    // GoogleTest builds the fixture anew for each test, so each one gets its own harness; it also
    // drives frames through step and runFrames.
    engine::testing::Harness h;
};

TEST_F(PhysicsQuery, CameraRayReturnsEveryOverlappingColliderFrontToBack) {
    boxAt("Middle", {0, 0, 0}, {2, 2});
    boxAt("Front", {0.5f, 0, -2}, {2, 2}, /*trigger*/ true);
    circleAt("Back", {-0.5f, 0.2f, 1}, 1.0f);
    boxAt("Elsewhere", {5, 5, 0});

    // The point (0.2, 0.1) lies in three shapes at once: Middle spans x from -1 to 1, Front from
    // -0.5 to 1.5, and Back's centre is about 0.71 away, within its radius of 1. The objects are
    // made out of depth order, so the result has to be sorted.
    auto hits = Physics2D::GetRayIntersectionAll(cameraRay({0.2f, 0.1f}));

    EXPECT_THAT(names(hits), ElementsAre("Front", "Middle", "Back"));
    ASSERT_EQ(hits.size(), 3u);
    // Distances run from the ray's start at z = -10 to the planes z = -2, 0 and 1.
    EXPECT_FLOAT_EQ(hits[0].distance, 8);
    EXPECT_FLOAT_EQ(hits[1].distance, 10);
    EXPECT_FLOAT_EQ(hits[2].distance, 11);
    EXPECT_FLOAT_EQ(hits[1].point.x, 0.2f);
    EXPECT_FLOAT_EQ(hits[1].point.y, 0.1f);
    EXPECT_EQ(Physics2D::GetRayIntersection(cameraRay({0.2f, 0.1f})).collider, hits[0].collider);
}

TEST_F(PhysicsQuery, CameraRayStopsAtItsDistanceAndMissesCollidersBehindIt) {
    boxAt("Near", {0, 0, 0});
    boxAt("Far", {0, 0, 50});
    boxAt("Behind", {0, 0, -20});

    // Far lies 60 from the start, beyond the limit of 30. Behind sits at z = -20, on the wrong
    // side of the start, and stays out even without a limit.
    EXPECT_THAT(names(Physics2D::GetRayIntersectionAll(cameraRay({0, 0}), 30)),
                ElementsAre("Near"));
    EXPECT_THAT(names(Physics2D::GetRayIntersectionAll(cameraRay({0, 0}))),
                ElementsAre("Near", "Far"));
}

TEST_F(PhysicsQuery, SlantedRayMeetsEachColliderInItsOwnPlane) {
    // From (0, 0, -10) towards +x and +z: it crosses z = 0 at x = 10 and z = 5 at x = 15.
    boxAt("AtTen", {10, 0, 0});
    boxAt("AtFifteen", {15, 0, 5});
    // In the plane z = 0 the ray is at x = 10, while this box spans 11.5 to 12.5, so meeting it
    // would mean testing the wrong plane.
    boxAt("WrongPlace", {12, 0, 0});
    boxAt("AtOrigin", {0, 0, 0});

    auto hits = Physics2D::GetRayIntersectionAll(Ray{{0, 0, -10}, {1, 0, 1}});

    EXPECT_THAT(names(hits), ElementsAre("AtTen", "AtFifteen"));
    // The distance is in world units and not in multiples of the direction (1, 0, 1): 10 along x
    // and 10 along z make about 14.14.
    EXPECT_NEAR(hits[0].distance, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 15, 1e-4f);
}

TEST_F(PhysicsQuery, LineCastReturnsEveryHitNearestFirstWithDistances) {
    boxAt("Third", {6, 0, 0});
    boxAt("First", {2, 0, 0});
    circleAt("Second", {4, 0, 0}, 0.5f, /*trigger*/ true);
    boxAt("OffLine", {4, 3, 0});

    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});

    EXPECT_THAT(names(hits), ElementsAre("First", "Second", "Third"));
    ASSERT_EQ(hits.size(), 3u);
    // Hits are measured to the near edge: the box at 2 starts at 1.5, the circle at 4 with radius
    // 0.5 starts at 3.5, and the box at 6 starts at 5.5.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    // First at 1.5 is within the limit of 3, Second at 3.5 is past it.
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 3)), ElementsAre("First"));
    // The direction's length does not scale the distance.
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {10, 0}, 3)), ElementsAre("First"));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "First");
    // Nothing lies towards -x, and a hit that found nothing converts to false.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsQuery, LineCastFromInsideReportsTheHoldingCollidersFirst) {
    boxAt("Holding", {0, 0, 0}, {2, 2});
    boxAt("AlsoHolding", {0.5f, 0, 0}, {2, 2});
    boxAt("Ahead", {3, 0, 0});

    // x = 0.2 is inside both boxes, which span -1 to 1 and -0.5 to 1.5. Both tie at distance 0,
    // and the expected order is then the one they were made in.
    auto hits = Physics2D::RaycastAll({0.2f, 0}, {1, 0});

    EXPECT_THAT(names(hits), ElementsAre("Holding", "AlsoHolding", "Ahead"));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[0].point, (Vector2{0.2f, 0}));
}

TEST_F(PhysicsQuery, UnsortedLineCastGivesTheSameHitsIntoTheCallersBuffer) {
    boxAt("Holding", {0, 0, 0}, {2, 2});
    boxAt("AlsoHolding", {0.5f, 0, 0}, {2, 2});
    boxAt("Ahead", {3, 0, 0});
    boxAt("Behind", {-3, 0, 0});
    std::vector<RaycastHit2D> buffer(5);  // whatever it held before is dropped
    // The zero direction turns the cast into a test of the start point, so Ahead drops out and the
    // two holding boxes remain.
    for (Vector2 direction : {Vector2{1, 0}, Vector2{0, 0}}) {
        auto sorted = Physics2D::RaycastAll({0.2f, 0}, direction);
        Physics2D::RaycastAllUnsorted({0.2f, 0}, direction, buffer);
        // The order of the unsorted form is left open, so names are compared as a set and the
        // details are then looked up by collider.
        EXPECT_THAT(names(buffer), ::testing::UnorderedElementsAreArray(names(sorted)));
        for (const RaycastHit2D& hit : buffer) {
            auto same = std::find_if(sorted.begin(), sorted.end(), [&](const RaycastHit2D& s) {
                return s.collider == hit.collider;
            });
            ASSERT_NE(same, sorted.end());
            // Compared exactly, with no tolerance: both forms must arrive at the same floats for
            // the same collider.
            EXPECT_EQ(hit.distance, same->distance);
            EXPECT_EQ(hit.point, same->point);
            EXPECT_EQ(hit.normal, same->normal);
        }
    }
    // The buffer still holds the two hits of the last pass here, so it has to be cleared although
    // the negative distance refuses the cast.
    Physics2D::RaycastAllUnsorted({0, 0}, {1, 0}, buffer, -1);
    EXPECT_THAT(buffer, IsEmpty()) << "a refused cast leaves no stale hits";
}

// Writes down what a visiting query tells it.
class HitList : public ColliderVisitor {
  public:
    void visit(Collider2D& collider, float distance) override {
        // A visitor is told just the collider and the distance, so point, normal and fraction stay
        // at their defaults and must not be compared.
        RaycastHit2D hit;
        hit.collider = &collider;
        hit.distance = distance;
        hits.push_back(hit);
    }
    std::vector<RaycastHit2D> hits;
};

TEST_F(PhysicsQuery, VisitingLineCastTellsEachHitOnceWithItsDistance) {
    boxAt("Holding", {0, 0, 0}, {2, 2});
    boxAt("AlsoHolding", {0.5f, 0, 0}, {2, 2}, /*trigger*/ true);
    boxAt("Ahead", {3, 0, 0});
    boxAt("Behind", {-3, 0, 0});
    // Direction (-2, 0) meets Behind instead of Ahead. Its near edge is at -2.5, so the distance
    // is 2.7 from x = 0.2, not halved by the direction's length of 2.
    for (Vector2 direction : {Vector2{1, 0}, Vector2{0, 0}, Vector2{-2, 0}}) {
        SCOPED_TRACE(direction.x);
        auto sorted = Physics2D::RaycastAll({0.2f, 0}, direction);
        HitList visited;
        Physics2D::RaycastAllUnsorted({0.2f, 0}, direction, visited);
        // A collider visited twice would appear twice in the names and fail here, which the lookup
        // below would not notice.
        EXPECT_THAT(names(visited.hits), ::testing::UnorderedElementsAreArray(names(sorted)));
        for (const RaycastHit2D& hit : visited.hits) {
            auto same = std::find_if(sorted.begin(), sorted.end(), [&](const RaycastHit2D& s) {
                return s.collider == hit.collider;
            });
            ASSERT_NE(same, sorted.end());
            EXPECT_EQ(hit.distance, same->distance);
        }
    }
    // A NaN limit needs its own case because comparisons with it are false, so a plain check for a
    // negative value would let it through.
    for (float refused : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        HitList visited;
        Physics2D::RaycastAllUnsorted({0.2f, 0}, {1, 0}, visited, refused);
        EXPECT_THAT(visited.hits, IsEmpty());
    }
    HitList visited;
    // An infinite start is refused even with a zero direction, where no travel along the ray is
    // involved.
    Physics2D::RaycastAllUnsorted({std::numeric_limits<float>::infinity(), 0}, {0, 0}, visited);
    EXPECT_THAT(visited.hits, IsEmpty());
}

TEST_F(PhysicsQuery, VisitingPointQueryTellsWhatOverlapPointAllFinds) {
    boxAt("Holding", {0, 0, 0}, {2, 2});
    boxAt("AlsoHolding", {0.5f, 0, 1}, {2, 2}, /*trigger*/ true);
    boxAt("Beside", {3, 0, 0});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The finite points fall in both boxes, in Holding alone, in AlsoHolding alone (its right edge
    // is at 1.5) and in neither. The last two are not finite, and the query forms must agree on
    // them as well.
    for (Vector2 point : {Vector2{0.2f, 0}, Vector2{-0.9f, 0}, Vector2{1.2f, 0.5f}, Vector2{10, 10},
                          Vector2{inf, 0}, Vector2{0, nan}}) {
        SCOPED_TRACE(::testing::Message() << point.x << ", " << point.y);
        HitList visited;
        Physics2D::OverlapPointAll(point, visited);
        std::vector<std::string> all;
        for (Collider2D* c : Physics2D::OverlapPointAll(point)) {
            all.push_back(c->gameObject().name);
        }
        EXPECT_THAT(names(visited.hits), ::testing::UnorderedElementsAreArray(all));
        // A cast with zero direction is a third way to ask the same question, so it must name the
        // same colliders.
        HitList cast;
        Physics2D::RaycastAllUnsorted(point, {0, 0}, cast);
        EXPECT_THAT(names(visited.hits), ::testing::UnorderedElementsAreArray(names(cast.hits)));
        for (const RaycastHit2D& hit : visited.hits) {
            EXPECT_EQ(hit.distance, 0);
        }
    }
}

TEST_F(PhysicsQuery, ZeroDirectionFindsTheCollidersAtThePoint) {
    // What a pointer test does with an orthographic camera's ray: its 2D direction is zero.
    boxAt("Under", {0, 0, 0});
    boxAt("Beside", {3, 0, 0});

    EXPECT_THAT(names(Physics2D::RaycastAll({0.1f, 0.1f}, {0, 0})), ElementsAre("Under"));
    // x = 1.5 lies in the gap between Under, which ends at 0.5, and Beside, which starts at 2.5.
    EXPECT_THAT(Physics2D::RaycastAll({1.5f, 0}, {0, 0}), IsEmpty());
}

TEST_F(PhysicsQuery, QueriesWithoutAnyColliderFindNothing) {
    EXPECT_THAT(Physics2D::RaycastAll({0, 0}, {1, 0}), IsEmpty());
    EXPECT_THAT(Physics2D::GetRayIntersectionAll(cameraRay({0, 0})), IsEmpty());
    // The form that returns a single collider answers null when nothing is there, so its result
    // needs a check before use.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsQuery, OverlapPointCountsTheOutlineAndOrdersByDepth) {
    boxAt("Deep", {0, 0, 3}, {2, 2});
    circleAt("Shallow", {1, 0, -1}, 1.0f);

    // (1, 0) is on Deep's right edge and at Shallow's centre, so both count, and the smaller z
    // comes first. (2, 0) is on the circle's outline and still counts, while 2.01 is just past it.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({1, 0})), ElementsAre("Shallow", "Deep"));
    EXPECT_THAT(names(Physics2D::OverlapPointAll({2, 0})), ElementsAre("Shallow"));
    EXPECT_THAT(Physics2D::OverlapPointAll({2.01f, 0}), IsEmpty());
    // The exact corner of Deep counts as inside; a hundredth further left does not.
    EXPECT_EQ(Physics2D::OverlapPoint({-1, -1})->gameObject().name, "Deep");
    EXPECT_EQ(Physics2D::OverlapPoint({-1.01f, -1}), nullptr);
}

// How a collider can leave the world, and whether it comes back.
struct Removal {
    const char* name;
    void (*remove)(GameObject&);
    // Null when the removal is final; the test then skips the way back.
    void (*restore)(GameObject&);
};

// Runs the same checks for each way a collider can be taken out of the world.
class ColliderRemoval : public PhysicsQuery, public ::testing::WithParamInterface<Removal> {};

TEST_P(ColliderRemoval, RemovedColliderIsNotHitAndRestoredOneIs) {
    GameObject& top = boxAt("Top", {0, 0, -1});
    boxAt("Bottom", {0, 0, 0});

    // Top is nearer than Bottom and would lead the results, so its absence shows. The removal has
    // to count at once, without a sync or a frame in between.
    GetParam().remove(top);
    EXPECT_THAT(names(Physics2D::GetRayIntersectionAll(cameraRay({0, 0}))), ElementsAre("Bottom"));
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Bottom"));
    // A frame must not bring the removed collider back.
    h.step();
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {0, 0})), ElementsAre("Bottom"));

    // After DestroyedObject the reference top no longer refers to a live object. That case has no
    // restore, which keeps the reference from being used.
    if (GetParam().restore) {
        GetParam().restore(top);
        EXPECT_THAT(names(Physics2D::GetRayIntersectionAll(cameraRay({0, 0}))),
                    ElementsAre("Top", "Bottom"));
    }
}

// The last argument turns the name of a case into part of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColliderRemoval,
    ::testing::Values(
        Removal{"DisabledCollider",
                [](GameObject& go) { go.GetComponent<Collider2D>()->enabled(false); },
                [](GameObject& go) { go.GetComponent<Collider2D>()->enabled(true); }},
        Removal{"InactiveObject", [](GameObject& go) { go.SetActive(false); },
                [](GameObject& go) { go.SetActive(true); }},
        Removal{"DestroyedCollider",
                [](GameObject& go) { DestroyImmediate(go.GetComponent<Collider2D>()); }, nullptr},
        Removal{"DestroyedObject", [](GameObject& go) { DestroyImmediate(&go); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, MovedTransformMovesItsColliderAtTheNextSync) {
    GameObject& go = boxAt("Box", {0, 0, 0});
    go.transform().position({5, 0, 0});
    // The world still has the old place until it is brought up to date.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Box"));

    Physics2D::SyncTransforms();
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
    EXPECT_THAT(names(Physics2D::OverlapPointAll({5, 0})), ElementsAre("Box"));

    // Every frame starts with the world up to date.
    go.transform().position({-5, 0, 0});
    h.step();
    EXPECT_THAT(names(Physics2D::GetRayIntersectionAll(cameraRay({-5, 0}))), ElementsAre("Box"));
    EXPECT_THAT(Physics2D::GetRayIntersectionAll(cameraRay({5, 0})), IsEmpty());
}

TEST_F(PhysicsQuery, AutomaticSyncPlacesCollidersBeforeEachQuery) {
    GameObject& go = boxAt("Box", {0, 0, 0});
    // With this on, the move below needs no SyncTransforms; without it the query would still see
    // the box at the origin, as in the test before.
    Physics2D::autoSyncTransforms(true);
    go.transform().position({5, 0, 0});
    EXPECT_THAT(names(Physics2D::OverlapPointAll({5, 0})), ElementsAre("Box"));
}

TEST_F(PhysicsQuery, ChildColliderFollowsItsParent) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().localPosition({1, 0, 0});
    child.AddComponent<BoxCollider2D>();

    parent.transform().position({0, 4, 0});
    parent.transform().eulerAngles({0, 0, 90});
    Physics2D::SyncTransforms();

    // The parent's quarter turn takes the local place (1, 0) to (0, 1), and its position adds (0,
    // 4), giving (0, 5). Without the turn the child would be at (1, 4), which must be empty.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 5})), ElementsAre("Child"));
    EXPECT_THAT(Physics2D::OverlapPointAll({1, 4}), IsEmpty());
}

// A 2 x 1 box placed by a transform, and points that must or must not lie in it.
struct Placement {
    const char* name;
    Vector3 position;
    // Degrees about the z axis.
    float rotation;
    Vector3 scale;
    // In the box's own space, so the transform's scale and turn apply to it too.
    Vector2 offset;
    Vector2 inside;
    Vector2 outside;
};

class BoxPlacement : public PhysicsQuery, public ::testing::WithParamInterface<Placement> {};

TEST_P(BoxPlacement, WorldQueriesAndTheColliderAgree) {
    const Placement& p = GetParam();
    // Made plain at the origin and changed afterwards, so the placement has to get through the
    // setters and the sync, not just through creation.
    GameObject& go = boxAt("Box", {0, 0, 0}, {2, 1});
    auto* box = go.GetComponent<BoxCollider2D>();
    box->offset(p.offset);
    go.transform().position(p.position);
    go.transform().eulerAngles({0, 0, p.rotation});
    go.transform().localScale(p.scale);
    Physics2D::SyncTransforms();

    EXPECT_THAT(names(Physics2D::OverlapPointAll(p.inside)), ElementsAre("Box"));
    EXPECT_THAT(Physics2D::OverlapPointAll(p.outside), IsEmpty());
    // The collider's own test must give the same answer as the search through the world.
    EXPECT_TRUE(box->OverlapPoint(p.inside));
    EXPECT_FALSE(box->OverlapPoint(p.outside));
}

// In NegativeScale the offset 1 becomes -2 and the width 2 becomes 4, so the box spans -4 to 0:
// -3.9 is inside and 1 is not. In TurnedOffset the offset (2, 0) turns to (0, 2) and the box
// stands upright, spanning y from 1 to 3, so 2.9 is inside.
INSTANTIATE_TEST_SUITE_P(
    Transforms, BoxPlacement,
    ::testing::Values(
        Placement{"Plain", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, {0.9f, 0}, {0, 0.6f}},
        Placement{"Moved", {3, 2, 0}, 0, {1, 1, 1}, {0, 0}, {3.9f, 2}, {0.9f, 0}},
        Placement{"QuarterTurn", {0, 0, 0}, 90, {1, 1, 1}, {0, 0}, {0, 0.9f}, {0.9f, 0}},
        Placement{"Scaled", {0, 0, 0}, 0, {3, 1, 1}, {0, 0}, {2.9f, 0}, {3.1f, 0}},
        Placement{"NegativeScale", {0, 0, 0}, 0, {-2, 1, 1}, {1, 0}, {-3.9f, 0}, {1, 0}},
        Placement{"Offset", {1, 0, 0}, 0, {1, 1, 1}, {0, 2}, {1, 2.4f}, {1, 0}},
        Placement{"TurnedOffset", {0, 0, 0}, 90, {1, 1, 1}, {2, 0}, {0, 2.9f}, {2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, BoundsFollowTurnScaleAndOffset) {
    GameObject& go = boxAt("Box", {1, 2, 3}, {2, 1});
    go.transform().eulerAngles({0, 0, 90});
    // Read straight after the turn with no sync, so bounds must follow the transform itself. The
    // quarter turn swaps 2 x 1 into 1 x 2; the centre keeps its z while the depth is 0.
    Bounds b = go.GetComponent<BoxCollider2D>()->bounds();
    EXPECT_EQ(b.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(b.size, (Vector3{1, 2, 0}));

    GameObject& ball = circleAt("Ball", {0, 0, 0}, 0.5f);
    auto* circle = ball.GetComponent<CircleCollider2D>();
    circle->offset({1, 0});
    ball.transform().localScale({2, 3, 1});
    // The offset 1 is scaled by x to 2. A circle stays round under uneven scale and takes the
    // larger factor: diameter 1 times 3 gives 3 both ways.
    b = circle->bounds();
    EXPECT_EQ(b.center, (Vector3{2, 0, 0}));
    EXPECT_EQ(b.size, (Vector3{3, 3, 0}));
}

TEST_F(PhysicsQuery, QuarterTurnedNeighboursStillTouchExactly) {
    // Two 1 x 2 boxes side by side at x = 0 and x = 2, both turned by 90: their bounds share
    // the edge x = 1 exactly, as grid pieces do after being turned.
    GameObject& a = boxAt("A", {0, 0, 0}, {1, 2});
    GameObject& b = boxAt("B", {2, 0, 0}, {1, 2});
    a.transform().eulerAngles({0, 0, 90});
    b.transform().eulerAngles({0, 0, 270});
    // Exact equality is the point: a tiny rounding error from the sine or cosine of 90 or 270
    // would open a gap or an overlap between the neighbours.
    EXPECT_EQ(a.GetComponent<Collider2D>()->bounds().max().x, 1);
    EXPECT_EQ(b.GetComponent<Collider2D>()->bounds().min().x, 1);
}

TEST_F(PhysicsQuery, ColliderOutsideTheWorldOverlapsNothing) {
    GameObject& go = boxAt("Box", {0, 0, 0});
    auto* box = go.GetComponent<BoxCollider2D>();
    box->enabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    // The bounds still answer from size and transform while the collider is disabled.
    EXPECT_EQ(box->bounds().size, (Vector3{1, 1, 0}));
}

TEST_F(PhysicsQuery, ResizedColliderIsHitAtItsNewSizeAtOnce) {
    GameObject& go = boxAt("Box", {0, 0, 0});
    go.GetComponent<BoxCollider2D>()->size({4, 1});
    // A new size needs no sync, unlike a transform change: a width of 4 reaches to x = 2, so 1.9
    // is inside.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({1.9f, 0})), ElementsAre("Box"));
    // Half of the width 4 is 2, reaching to x = 1, so 1.9 falls out and 0.9 stays in.
    go.transform().localScale({0.5f, 1, 1});
    Physics2D::SyncTransforms();
    EXPECT_THAT(Physics2D::OverlapPointAll({1.9f, 0}), IsEmpty());
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0.9f, 0})), ElementsAre("Box"));
}

TEST_F(PhysicsQuery, ZeroSizedColliderIsNeverHit) {
    GameObject& go = boxAt("Flat", {0, 0, 0}, {0, 1});
    // A point on the outline normally counts, but a box of width 0 has no area and is left out
    // altogether. Giving it a width later puts it back without a sync.
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
    EXPECT_FALSE(go.GetComponent<Collider2D>()->OverlapPoint({0, 0}));
    go.GetComponent<BoxCollider2D>()->size({1, 1});
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Flat"));
}

TEST_F(PhysicsQuery, CopiedColliderIsHitBesideItsOriginal) {
    GameObject& original = boxAt("Original", {0, 0, 0});
    GameObject& copy = Instantiate(original);
    // Renamed because the checks tell objects apart by name.
    copy.name = "Copy";
    copy.transform().position({3, 0, 0});
    Physics2D::SyncTransforms();
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Original"));
    EXPECT_THAT(names(Physics2D::OverlapPointAll({3, 0})), ElementsAre("Copy"));
    // Destroying the copy must take out its own collider and leave the original's in place.
    DestroyImmediate(&copy);
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Original"));
}

TEST_F(PhysicsQuery, TemplatesOutsideAnySceneAreNotInTheWorld) {
    // Built with the constructor and not through GameObject::Create, so it belongs to no scene; a
    // collider on a created object would be found at the origin.
    GameObject prefab("Prefab");
    prefab.AddComponent<BoxCollider2D>();
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
}

}  // namespace

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(PhysicsQuery, BrokenNumbersLeaveTheWorldWorking) {
    GameObject& box = boxAt("Box", {0, 0, 0});
    GameObject& body = boxAt("Body", {3, 0, 0});
    auto& rb = body.AddComponent<Rigidbody2D>();

    // Broken values go in through transform, velocity, force, mass, gravity and offset, so each
    // entry point has to cope with them.
    box.transform().position({kNaN, 0, 0});
    body.transform().position({kInf, 0, 0});
    rb.velocity({kNaN, 1});
    rb.AddForce({kInf, 0}, ForceMode2D::Impulse);
    rb.mass(kNaN);
    Physics2D::gravity({kNaN, 0});
    boxAt("HugeOffset", {0, 0, 0}).GetComponent<BoxCollider2D>()->offset({kInf, 0});
    // Frames run with the broken values in place, giving the simulation a chance to spread them.
    h.runFrames(5);

    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
    EXPECT_THAT(Physics2D::RaycastAll({kNaN, 0}, {1, 0}), IsEmpty());
    EXPECT_THAT(Physics2D::RaycastAll({0, 0}, {kInf, 0}), IsEmpty());
    EXPECT_THAT(Physics2D::GetRayIntersectionAll(Ray{{0, 0, kNaN}, {0, 0, 1}}), IsEmpty());
    EXPECT_THAT(Physics2D::OverlapPointAll({kNaN, kNaN}), IsEmpty());
    // Mass and gravity refuse a broken value and keep what they had, here the defaults.
    EXPECT_EQ(rb.mass(), 1);
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f}));

    // Sound numbers bring them back.
    box.transform().position({0, 0, 0});
    body.transform().position({3, 0, 0});
    // A sync and not a frame, so Body has no time to fall from (3, 0). HugeOffset still has its
    // infinite offset, which is why Box is alone at the origin.
    Physics2D::SyncTransforms();
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Box"));
    EXPECT_THAT(names(Physics2D::OverlapPointAll({3, 0})), ElementsAre("Body"));
}

}  // namespace
