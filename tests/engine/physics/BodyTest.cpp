/*
 * Checks how a Rigidbody2D moves its object and keeps its colliders in step, by running frames
 * through the test harness and comparing positions with values worked out by hand. The fixture
 * makes a frame exactly one physics step long, so n frames mean n steps. The usual path is to
 * place a box, give it a body, change settings, run frames, and then read the transform, the body
 * or a Physics2D query. Gravity belongs to the world, not to one body, so a test that changes it
 * affects all its bodies from the next step on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Matches the 50 fixed steps a second that the physics runs at. The expected values below count
// steps by counting frames, which holds only while the two lengths are equal.
constexpr float kStep = 0.02f;

engine::testing::Harness::Options oneStepPerFrame() {
    engine::testing::Harness::Options o;
    o.frameSeconds = kStep;
    return o;
}

// Where a body starting at rest lands after `n` steps of the physics library's integrator
// (velocity first, then position).
float fallAfterSteps(int n, float gravity) {
    // Step k moves the body by gravity * kStep * k * kStep, and 1 + 2 + ... + n is n(n + 1) / 2.
    // Five steps at -9.81 give -9.81 * 0.0004 * 15 = -0.0589, a little more than the -0.049 of the
    // continuous formula.
    return gravity * kStep * kStep * static_cast<float>(n * (n + 1)) / 2;
}

// The harness is a member, so it is built before a test body creates its first object and outlives
// the last use of that object in the test.
class Bodies : public ::testing::Test {
  protected:
    Rigidbody2D& bodyAt(const std::string& name, Vector3 position) {
        GameObject& go = boxAt(name, position);
        return go.AddComponent<Rigidbody2D>();
    }
    engine::testing::Harness h{oneStepPerFrame()};
};

// Kept outside the fixture because it needs the harness's default frame length; googletest does
// not let TEST and TEST_F share a suite name.
TEST(BodiesInFrames, DynamicBodyFallsOnlyAtFixedSteps) {
    // 60 frames a second against 50 steps a second: the first frame has no step yet.
    engine::testing::Harness h;
    GameObject& go = boxAt("Box", {0, 10, 2});
    go.AddComponent<Rigidbody2D>();

    // A frame of 1/60 s is about 0.0167 s, less than the 0.02 s a step needs, so the position must
    // still be exactly the starting one.
    h.step();
    EXPECT_EQ(go.transform().position().y, 10);
    // Six frames add up to 0.1 s, which is five whole steps of 0.02 s.
    h.runFrames(5);  // six frames: five steps
    EXPECT_NEAR(go.transform().position().y, 10 + fallAfterSteps(5, -9.81f), 1e-4f);
    EXPECT_EQ(go.transform().position().z, 2);
    EXPECT_NEAR(go.GetComponent<Rigidbody2D>()->velocity().y, -9.81f * 5 * kStep, 1e-4f);
    // Its collider went with it: the top edge dropped below 10.47.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10.47f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0, 9.47f}), nullptr);
}

TEST_F(Bodies, GravityScaleAndWorldGravityShapeTheFall) {
    Rigidbody2D& plain = bodyAt("Plain", {0, 0, 0});
    Rigidbody2D& twice = bodyAt("Twice", {5, 0, 0});
    Rigidbody2D& floating = bodyAt("Floating", {10, 0, 0});
    twice.gravityScale(2);
    floating.gravityScale(0);
    h.runFrames(10);
    EXPECT_NEAR(plain.position().y, fallAfterSteps(10, -9.81f), 1e-4f);
    // Doubling the scale must equal doubling gravity: 2 * -9.81 = -19.62.
    EXPECT_NEAR(twice.position().y, fallAfterSteps(10, -19.62f), 1e-4f);
    EXPECT_EQ(floating.position().y, 0);

    Physics2D::gravity({0, 0});
    // Taking gravity away must not stop a body that is already falling. The speed from the first
    // ten steps is kept, and only further acceleration ends.
    Vector2 before = plain.velocity();
    h.runFrames(3);
    EXPECT_NEAR(plain.velocity().y, before.y, 1e-5f);
}

TEST_F(Bodies, BodyTypesDecideWhatMoves) {
    Rigidbody2D& kinematic = bodyAt("Kinematic", {0, 0, 0});
    kinematic.bodyType(RigidbodyType2D::Kinematic);
    kinematic.velocity({1, 0});
    Rigidbody2D& fixed = bodyAt("Static", {5, 0, 0});
    fixed.bodyType(RigidbodyType2D::Static);
    // A static body is given the same velocity as the kinematic one, to show that it stays put
    // regardless.
    fixed.velocity({1, 0});

    h.runFrames(10);
    // A kinematic body follows its velocity, 10 * 0.02 = 0.2 units, but ignores gravity, so y
    // stays exactly 0.
    EXPECT_NEAR(kinematic.transform().position().x, 10 * kStep, 1e-5f);
    EXPECT_EQ(kinematic.transform().position().y, 0);
    EXPECT_EQ(fixed.transform().position(), (Vector3{5, 0, 0}));

    // Clearing the flag makes the body dynamic again, and a single step is enough for gravity to
    // show.
    kinematic.isKinematic(false);
    h.step();
    EXPECT_LT(kinematic.transform().position().y, 0);
}

TEST_F(Bodies, ForcesAndImpulsesPushByMassNotBySize) {
    Rigidbody2D& small = bodyAt("Small", {0, 0, 0});
    Rigidbody2D& large = bodyAt("Large", {10, 0, 0});
    // The larger box has nine times the area of a 1 x 1 one. The masses are set after the resize
    // and are equal, so both bodies must react alike.
    large.GetComponent<BoxCollider2D>()->size({3, 3});
    Physics2D::gravity({0, 0});
    small.mass(2);
    large.mass(2);

    small.AddForce({4, 0}, ForceMode2D::Impulse);
    large.AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, with no step in between: 4 / 2 = 2.
    EXPECT_NEAR(small.velocity().x, 2, 1e-5f);
    EXPECT_NEAR(large.velocity().x, 2, 1e-5f);

    // A force acts over one step and is then used up.
    small.velocity({0, 0});
    small.AddForce({10, 0});
    h.step();
    // Acceleration is 10 / 2 = 5, and over one step that gives 5 * 0.02 = 0.1. The second step
    // must leave it at 0.1; a force that stayed would make it 0.2.
    EXPECT_NEAR(small.velocity().x, 10 / 2.0f * kStep, 1e-5f);
    h.step();
    EXPECT_NEAR(small.velocity().x, 10 / 2.0f * kStep, 1e-5f);
}

TEST_F(Bodies, FrozenRotationAndPositionHoldAgainstVelocity) {
    Physics2D::gravity({0, 0});
    Rigidbody2D& turning = bodyAt("Turning", {0, 0, 0});
    Rigidbody2D& frozen = bodyAt("Frozen", {5, 0, 0});
    // Damping would slow the turn and leave the angle short of the exact 90 * 0.2 = 18 degrees.
    turning.angularDrag(0);
    turning.angularVelocity(90);
    frozen.freezeRotation(true);
    frozen.angularVelocity(90);
    Rigidbody2D& rail = bodyAt("Rail", {10, 0, 0});
    rail.constraints(RigidbodyConstraints2D::FreezePositionY);
    // The velocity points along both axes, but only x is free, so the body slides to 10.2 while y
    // stays 0.
    rail.velocity({1, 1});

    h.runFrames(10);
    EXPECT_NEAR(turning.rotation(), 90 * 10 * kStep, 1e-3f);
    EXPECT_NEAR(turning.transform().eulerAngles().z, 18, 1e-3f);
    EXPECT_EQ(frozen.rotation(), 0);
    EXPECT_TRUE(frozen.freezeRotation());
    EXPECT_NEAR(rail.position().x, 10 + 10 * kStep, 1e-4f);
    EXPECT_EQ(rail.position().y, 0);
}

TEST_F(Bodies, MovingTheTransformTeleportsTheBody) {
    Rigidbody2D& body = bodyAt("Box", {0, 0, 0});
    body.gravityScale(0);
    body.velocity({1, 0});
    h.step();
    body.transform().position({-3, 4, 0});
    h.step();
    // The next step starts from the new place and adds one step of the old velocity: -3 + 0.02 =
    // -2.98.
    EXPECT_NEAR(body.position().x, -3 + kStep, 1e-5f);
    EXPECT_NEAR(body.position().y, 4, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(Bodies, MovePositionArrivesAfterOneStepAndKeepsTheBodysVelocity) {
    boxAt("Gate", {2, 0, 0}, {0.2f, 2}, /*trigger*/ true);
    Rigidbody2D& body = bodyAt("Mover", {0, 0, 0});
    body.GetComponent<BoxCollider2D>()->size({0.5f, 0.5f});
    auto& log = body.gameObject().AddComponent<ContactLog>();
    body.gravityScale(0);

    body.MovePosition({2, 0});
    h.step();
    // The move covers the whole distance in one step and leaves no speed behind, so the body does
    // not drift on past the target.
    EXPECT_EQ(body.position(), (Vector2{2, 0}));
    EXPECT_EQ(body.transform().position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(body.velocity(), (Vector2{0, 0}));
    // Contacts are found at the start of the step after the one that made them.
    h.step();
    EXPECT_THAT(log.events, ElementsAre("trigger-enter:Gate"));

    body.MoveRotation(45);
    h.step();
    EXPECT_NEAR(body.rotation(), 45, 1e-4f);
    EXPECT_NEAR(body.transform().eulerAngles().z, 45, 1e-4f);
}

TEST_F(Bodies, SettingsMadeBeforeTheBodyIsLiveApplyWhenItEnters) {
    GameObject& go = boxAt("Box", {0, 0, 0});
    // While the object is inactive the settings have to be held by the component, and they must
    // take effect once it is switched on.
    go.SetActive(false);
    auto& body = go.AddComponent<Rigidbody2D>();
    body.gravityScale(0);
    body.velocity({0, 2});
    body.mass(3);
    go.SetActive(true);
    h.runFrames(5);
    EXPECT_NEAR(body.position().y, 5 * 2 * kStep, 1e-5f);
    body.AddForce({3, 0}, ForceMode2D::Impulse);
    // Confirms that the early mass was applied: 3 / 3 = 1.
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(Bodies, DisabledBodyLeavesItsCollidersFollowingTheTransform) {
    Rigidbody2D& body = bodyAt("Box", {0, 0, 0});
    h.runFrames(5);
    body.enabled(false);
    EXPECT_EQ(body.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    // Read after the body is disabled, so the next five frames must leave exactly this height.
    float y = body.transform().position().y;
    h.runFrames(5);
    EXPECT_EQ(body.transform().position().y, y);
    // The collider still answers queries without its body, at the height where the fall stopped.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0, y})), ElementsAre("Box"));

    body.enabled(true);
    EXPECT_EQ(body.GetComponent<Collider2D>()->attachedRigidbody(), &body);
    h.runFrames(2);
    EXPECT_LT(body.transform().position().y, y);
}

TEST_F(Bodies, AColliderAddedAfterTheBodyJoinsIt) {
    GameObject& go = GameObject::Create("Late");
    auto& body = go.AddComponent<Rigidbody2D>();
    auto& box = go.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    h.runFrames(3);
    EXPECT_LT(go.transform().position().y, 0);
    // Queried at the fallen position, which shows that the late collider moves with the body.
    EXPECT_THAT(names(Physics2D::OverlapPointAll(go.transform().position().xy())),
                ElementsAre("Late"));
}

TEST_F(Bodies, CopiedBodyMovesOnItsOwn) {
    Rigidbody2D& original = bodyAt("Original", {0, 0, 0});
    original.gravityScale(0);
    GameObject& copy = Instantiate(original.gameObject(), nullptr, {5, 0, 0});
    auto* copyBody = copy.GetComponent<Rigidbody2D>();
    copyBody->velocity({1, 0});
    h.runFrames(5);
    // The original must not pick up the copy's velocity, as it would if both shared one simulated
    // body.
    EXPECT_EQ(original.position(), (Vector2{0, 0}));
    EXPECT_NEAR(copyBody->position().x, 5 + 5 * kStep, 1e-5f);
}

TEST_F(Bodies, BodyAndCollidersGoAtTheEndOfTheScene) {
    Rigidbody2D& body = bodyAt("Box", {0, 0, 0});
    Destroy(&body.gameObject());
    h.step();
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
    // Runs on after the removal, so that stepping the world without the destroyed body is covered
    // too.
    h.runFrames(2);
}

}  // namespace
