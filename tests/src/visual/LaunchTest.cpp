/*
 * Launches 2D bodies with Geom::launchObj and reads their velocity after a physics step to learn
 * the direction and strength of the push. Gravity is switched off on each body whose velocity is
 * measured, so the push is the only thing that moves it. The push shows up only once physics has
 * run, so stepPhysics() comes between launch and check. The last test follows the same path
 * through FloatingText, which builds its object and launches it itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Module.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "src/visual/FloatingText.h"
#include "src/visual/Geom.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using NuvUtils::Visual::Geom;

class LaunchTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::render::registerModule(); }
    engine::Rigidbody2D& body(GameObject& go) {
        auto& b = go.AddComponent<engine::Rigidbody2D>();
        b.gravityScale(0);
        return b;
    }
    // Runs frames until at least one physics step has passed.
    void stepPhysics() { h.runFor(engine::Time::fixedDeltaTime() * 1.5f); }

    engine::testing::Harness h;
};

TEST_F(LaunchTest, PushesAlongTheDirectionTowardsTheTarget) {
    GameObject& ball = GameObject::Create("Ball");
    engine::Rigidbody2D& b = body(ball);
    // The offset is (3, 4) with length 5, which gives the direction (0.6, 0.8) checked below. The
    // difference of 8 in z must not count, or both parts would come out smaller.
    Geom::launchObj(ball, Vector3{1, 1, 0}, Vector3{4, 5, 9}, 40);
    stepPhysics();
    const Vector2 v = b.velocity();
    ASSERT_GT(v.magnitude(), 0);
    EXPECT_NEAR(v.x / v.magnitude(), 0.6f, 1e-4f);
    EXPECT_NEAR(v.y / v.magnitude(), 0.8f, 1e-4f);
}

TEST_F(LaunchTest, TheForceGrowsWithVelocityNotWithDistance) {
    GameObject& near = GameObject::Create("Near");
    GameObject& far = GameObject::Create("Far");
    GameObject& strong = GameObject::Create("Strong");
    engine::Rigidbody2D& a = body(near);
    engine::Rigidbody2D& b = body(far);
    engine::Rigidbody2D& c = body(strong);
    // The distances 1 and 100 with velocity 10 must give equal speeds, because only the direction
    // is taken from the points. Doubling the velocity to 20 doubles the speed.
    Geom::launchObj(a, Vector3{0, 0, 0}, Vector3{1, 0, 0}, 10);
    Geom::launchObj(b, Vector3{0, 0, 0}, Vector3{100, 0, 0}, 10);
    Geom::launchObj(c, Vector3{0, 0, 0}, Vector3{1, 0, 0}, 20);
    stepPhysics();
    EXPECT_NEAR(a.velocity().x, b.velocity().x, 1e-5f);
    EXPECT_NEAR(c.velocity().x, 2 * a.velocity().x, 1e-4f);
}

TEST_F(LaunchTest, PointsTooCloseGiveNoPush) {
    GameObject& ball = GameObject::Create("Ball");
    engine::Rigidbody2D& b = body(ball);
    // The points are about 0.000001 apart, too close for a usable direction, so the body must stay
    // exactly at rest.
    Geom::launchObj(ball, Vector3{2, 2, 0}, Vector3{2.000001f, 2, 0}, 40);
    stepPhysics();
    EXPECT_EQ(b.velocity(), (Vector2{0, 0}));
}

TEST_F(LaunchTest, AnObjectWithoutABodyCannotBeLaunched) {
    GameObject& rock = GameObject::Create("Rock");
    // Caught by hand rather than with EXPECT_THROW so that the message text can be compared as
    // well.
    try {
        Geom::launchObj(rock, Vector3{}, Vector3{1, 0, 0}, 1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "You can only launch an object with rigidbody2D!");
    }
}

TEST_F(LaunchTest, FloatingTextFliesUpAndRightFromItsPoint) {
    // No font exists under this name. The text must still be made, with a null font and, as the
    // loop at the end checks, without a log entry.
    GameObject& text = NuvUtils::Visual::FloatingText::makeFloatingText(
        "+10", Vector3{3, -1, 0}, engine::Color{1, 0, 0, 1}, "fonts/missing");
    EXPECT_EQ(text.name, "floatingT");
    auto* mesh = text.GetComponent<engine::TextMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->text, "+10");
    EXPECT_EQ(mesh->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->font, nullptr);
    auto* b = text.GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(b, nullptr);
    // Must come before the first physics step, or gravity would already have changed the upward
    // speed.
    b->gravityScale(0);  // look at the push alone
    stepPhysics();
    EXPECT_GT(b->velocity().x, 0);
    EXPECT_GT(b->velocity().y, 0);
    EXPECT_GT(text.transform().position().x, 3);
    for (const auto& e : h.logs().entries()) {
        ADD_FAILURE() << e.message;
    }
}

}  // namespace
