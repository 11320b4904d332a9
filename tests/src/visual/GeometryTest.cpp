/*
 * Checks helpers for angles, midpoints and travel times on plain values, then helpers that turn,
 * place, list and colour scene objects. The second group uses SceneGeometryTest, whose harness
 * gives each test a fresh scene for its objects. Angles are in degrees, and the 2D ones turn about
 * z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/visual/Geom.h"
#include "src/visual/SceneObjectExtension.h"
#include "src/visual/SpriteRendererExtension.h"
#include "src/visual/TimeCalculator.h"
#include "src/visual/TransformExtension.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using NuvUtils::Visual::Geom;
using NuvUtils::Visual::TimeCalculator;
using NuvUtils::Visual::TransformExtension;

TEST(Geom, NormalRotationBringsAnglesIntoOneTurn) {
    // -725 plus two turns is -5, and one more gives 355. For -1e-7 adding 360 rounds to exactly
    // 360 in float, which is outside the range, so 0 is expected.
    const std::vector<std::pair<float, float>> cases = {
        {-30, 330}, {720, 0},    {0, 0},      {359.5f, 359.5f}, {360, 0},
        {-360, 0},  {-725, 355}, {1000, 280}, {-1e-7f, 0},
    };
    for (const auto& [in, out] : cases) {
        const float r = Geom::normalRotation(in);
        EXPECT_NEAR(r, out, 1e-3f) << in;
        // The range is half open, 0 included and 360 not. These checks are exact, where the
        // tolerance above would let -0.0005 pass for 0.
        EXPECT_GE(r, 0) << in;
        EXPECT_LT(r, 360) << in;
    }
    // Angles too large for steps of 360 still end.
    EXPECT_GE(Geom::normalRotation(1e30f), 0);
    // Infinity has no place within a turn, so the answer is NaN and not some arbitrary angle.
    EXPECT_TRUE(std::isnan(Geom::normalRotation(std::numeric_limits<float>::infinity())));
}

TEST(Geom, MidPointIsHalfwayPerComponent) {
    EXPECT_EQ(Geom::getMidPont(Vector3{1, 2, 3}, Vector3{3, -2, 5}), (Vector3{2, 0, 4}));
    EXPECT_EQ(Geom::getMidPont(engine::Vector2{-1, 4}, engine::Vector2{1, 0}),
              (engine::Vector2{0, 2}));
}

TEST(TimeCalculator, KeepsTheSpeedForOtherDistances) {
    // 10 units in 2 s is 5 units a second, so 5 units take 1 s and 25 take 5 s; the points below
    // are 10 apart (6, 8, 10) and take 2 s.
    TimeCalculator byValues(10, 2);
    EXPECT_FLOAT_EQ(byValues.calcTime(5), 1);
    EXPECT_FLOAT_EQ(byValues.calcTime(25), 5);
    EXPECT_FLOAT_EQ(byValues.calcTime(Vector3{0, 0, 0}, Vector3{0, 6, 8}), 2);

    // The points differ by (3, 4, 0), a distance of 5 in 2 s; at 2.5 units a second 10 units take
    // 4 s.
    TimeCalculator byPoints(Vector3{1, 1, 1}, Vector3{4, 5, 1}, 2);
    EXPECT_FLOAT_EQ(byPoints.Distance(), 5);
    EXPECT_FLOAT_EQ(byPoints.Time(), 2);
    EXPECT_FLOAT_EQ(byPoints.calcTime(Vector3{0, 0, 0}, Vector3{0, 0, 10}), 4);
}

TEST(TimeCalculator, RefusesAZeroDistanceOrTime) {
    // Turns the outcome into text, so that a constructor that does not throw shows up as "no
    // error" in the comparison.
    auto message = [](auto make) {
        try {
            make();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string expected = "Distance and/or time cannot be 0";
    EXPECT_EQ(message([] { TimeCalculator(0, 2); }), expected);
    EXPECT_EQ(message([] { TimeCalculator(3, 0); }), expected);
    // The time is valid here; the equal points alone make the distance 0.
    EXPECT_EQ(message([] { TimeCalculator(Vector3{1, 2, 0}, Vector3{1, 2, 0}, 1); }), expected);
}

class SceneGeometryTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(SceneGeometryTest, LookAt2DTurnsTheXAxisTowardsTheTarget) {
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().position({1, 1, 0});
    GameObject& target = GameObject::Create("Target");

    struct Case {
        Vector3 point;
        float turned;     // the world z angle set by LookAt2D, modulo 360
        float lookAngle;  // GetLookRotaion2D's z
    };
    // Seen from (1, 1), the point (1, -1) lies straight down, expected as 270 and not -90. For (0,
    // 0, 5) the direction is (-1, -1), which is 225; the z of 5 plays no part.
    const std::vector<Case> cases = {
        {{2, 2, 0}, 45, 45},    {{1, 3, 0}, 90, 90},   {{0, 1, 0}, 180, 180},
        {{1, -1, 0}, 270, 270}, {{0, 0, 5}, 225, 225},
    };
    for (const Case& c : cases) {
        target.transform().position(c.point);
        const Vector3 look = TransformExtension::GetLookRotaion2D(eye.transform(), c.point);
        EXPECT_NEAR(look.z, c.lookAngle, 1e-3f);
        EXPECT_EQ(look.x, 0);
        EXPECT_EQ(look.y, 0);
        EXPECT_EQ(TransformExtension::GetLookRotaion2D(eye.transform(), target.transform()), look);

        TransformExtension::LookAt2D(eye.transform(), target.transform());
        EXPECT_NEAR(Geom::normalRotation(TransformExtension::get2DRotation(eye.transform())),
                    c.turned, 1e-3f);
        // Turned back to 0 so that the overload taking a point has to do the turning itself and
        // cannot pass on the result of the first.
        TransformExtension::set2DRotation(eye.transform(), 0);
        TransformExtension::LookAt2D(eye.transform(), c.point);
        EXPECT_NEAR(Geom::normalRotation(TransformExtension::get2DRotation(eye.transform())),
                    c.turned, 1e-3f);
    }
}

TEST_F(SceneGeometryTest, RotationAndAxisSettersWorkInTheWorldOrLocally) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().position({10, 20, 0});
    parent.transform().eulerAngles({0, 0, 30});
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().position({11, 21, -2});

    // The parent is turned by 30, so a world angle of 50 is 20 locally; a local angle of 5 then
    // reads as 35 in the world.
    TransformExtension::set2DRotation(child.transform(), 50);
    EXPECT_NEAR(TransformExtension::get2DRotation(child.transform()), 50, 1e-3f);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 20, 1e-3f);
    TransformExtension::setLocal2DRotation(child.transform(), 5);
    EXPECT_NEAR(TransformExtension::get2DRotation(child.transform()), 35, 1e-3f);

    // Under a turned parent a move along world x changes both local x and local y, so the world
    // position is read back to show that y and z were kept.
    TransformExtension::setX(child.transform(), 3);
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, 21, 1e-4f);
    EXPECT_NEAR(p.z, -2, 1e-4f);
    TransformExtension::setY(child.transform(), -4);
    p = child.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, -4, 1e-4f);
    EXPECT_NEAR(p.z, -2, 1e-4f);
}

TEST_F(SceneGeometryTest, ChildrenAsObjectsAreTheDirectChildrenInOrder) {
    GameObject& row = GameObject::Create("Row");
    GameObject& a = GameObject::Create("A", &row.transform());
    GameObject& b = GameObject::Create("B", &row.transform());
    GameObject::Create("Grandchild", &a.transform());
    // B is inactive and moved to the front, so the expected {B, A} shows that inactive children
    // count and that sibling order decides, not creation order.
    b.SetActive(false);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(TransformExtension::GetChildrenAsObjects(row.transform()),
              (std::vector<GameObject*>{&b, &a}));
    EXPECT_TRUE(TransformExtension::GetChildrenAsObjects(a.transform()).size() == 1);
}

TEST_F(SceneGeometryTest, ColourReachesEverySpriteBelowActiveOrNot) {
    GameObject& root = GameObject::Create("Root");
    auto& own = root.AddComponent<engine::SpriteRenderer>();
    GameObject& hidden = GameObject::Create("Hidden", &root.transform());
    auto& inHidden = hidden.AddComponent<engine::SpriteRenderer>();
    // Deep sits below this inactive object, so a walk that stopped at inactive objects would miss
    // both sprites.
    hidden.SetActive(false);
    GameObject& deep = GameObject::Create("Deep", &hidden.transform());
    auto& inDeep = deep.AddComponent<engine::SpriteRenderer>();
    GameObject& outside = GameObject::Create("Outside");
    auto& other = outside.AddComponent<engine::SpriteRenderer>();

    const engine::Color red{1, 0, 0, 0.5f};
    NuvUtils::Visual::SpriteRendererExtension::SetColorWithChildren(own, red);
    EXPECT_EQ(own.color, red);
    EXPECT_EQ(inHidden.color, red);
    EXPECT_EQ(inDeep.color, red);
    // Not below the root, so it keeps the default white.
    EXPECT_EQ(other.color, engine::Color::white());
}

TEST_F(SceneGeometryTest, GetOrAddComponentAddsOnlyWhenMissing) {
    using NuvUtils::Visual::SceneObjectExtension;
    GameObject& go = GameObject::Create("Thing");
    auto& added = SceneObjectExtension::GetOrAddComponent<engine::SpriteRenderer>(go);
    auto& again = SceneObjectExtension::GetOrAddComponent<engine::SpriteRenderer>(go);
    // The equal address shows that the second call found the existing component; the count below
    // also rules out an extra one that was added but not returned.
    EXPECT_EQ(&added, &again);
    EXPECT_EQ(go.GetComponents<engine::SpriteRenderer>().size(), 1u);
}

}  // namespace
