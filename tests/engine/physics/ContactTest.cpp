/*
 * Checks which contact callbacks arrive, in what order and with what data, when a falling ball
 * meets a trigger zone and then solid ground. The fixture builds this scene for every test and
 * puts a ContactLog on each of the three objects; the log turns callbacks into strings such as
 * "trigger-enter:Zone" and keeps the last collision. Tests either wait until a log holds enough
 * events or place the ball by hand and step. Events show up only after a physics step, so each
 * change needs a step before its log is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One fixed step per frame, so that frames and physics steps line up.
engine::testing::Harness::Options oneStepPerFrame() {
    engine::testing::Harness::Options o;
    o.frameSeconds = 0.02f;
    return o;
}

// A ball that falls through a trigger zone onto solid ground.
class Contacts : public ::testing::Test {
  protected:
    // The harness is initialised before any object is created. The ball starts at y = 3 with
    // radius 0.25; the zone spans y = 1 to 2 and the ground's top is at 0. The ball therefore
    // enters the zone near y = 2.25, leaves it below 0.75 and lands near 0.25, which keeps the
    // three events apart.
    Contacts() : h(oneStepPerFrame()) {
        ball = &circleAt("Ball", {0, 3, 0}, 0.25f);
        body = &ball->AddComponent<Rigidbody2D>();
        // Added before any component a test puts on the ball, so the ball's own log comes first
        // among the callbacks.
        ballLog = &ball->AddComponent<ContactLog>();
        zone = &boxAt("Zone", {0, 1.5f, 0}, {4, 1}, /*trigger*/ true);
        zoneLog = &zone->AddComponent<ContactLog>();
        ground = &boxAt("Ground", {0, -0.5f, 0}, {10, 1});
        groundLog = &ground->AddComponent<ContactLog>();
    }

    bool runUntilEvents(ContactLog& log, size_t count, float seconds = 3) {
        // Compares with >= because one step can add several events, and an exact match could be
        // jumped over.
        return h.runUntil([&] { return log.events.size() >= count; }, seconds);
    }

    engine::testing::Harness h;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
    GameObject* zone = nullptr;
    GameObject* ground = nullptr;
    ContactLog* ballLog = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* groundLog = nullptr;
};

TEST_F(Contacts, TriggersAndCollisionsReachBothObjectsWithTheRightCalls) {
    ASSERT_TRUE(runUntilEvents(*ballLog, 3));
    // The extra frames give repeated or late events time to appear, so the exact lists below also
    // prove there are none.
    h.runFrames(5);

    EXPECT_THAT(ballLog->events,
                ElementsAre("trigger-enter:Zone", "trigger-exit:Zone", "collision-enter:Ground"));
    EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball", "trigger-exit:Ball"));
    EXPECT_THAT(groundLog->events, ElementsAre("collision-enter:Ball"));
}

TEST_F(Contacts, CollisionDescribesTheOtherSideSeenFromEachObject) {
    ASSERT_TRUE(runUntilEvents(*groundLog, 1));

    const Collision2D& seenByBall = ballLog->lastCollision;
    // In a Collision2D, collider and rigidbody belong to the object that was hit, while the
    // "other" fields belong to the receiver. The ground has no body, hence the null.
    EXPECT_EQ(seenByBall.collider.get(), ground->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.otherCollider.get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.gameObject(), ground);
    EXPECT_EQ(seenByBall.rigidbody.get(), nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody.get(), body);
    ASSERT_GE(seenByBall.contactCount(), 1);
    // The ground pushes the ball up; the ground moves up towards the falling ball.
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1, 1e-4f);
    // The ground's top is at y = 0; the tolerance leaves room for slight overlap at the moment of
    // impact.
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0, 0.05f);
    // Relative velocity is the other side's minus the receiver's. After a drop of 2.75 units the
    // ball falls at about 7 units a second, so it sees roughly +7 and the ground sees -7.
    EXPECT_GT(seenByBall.relativeVelocity.y, 1);

    const Collision2D& seenByGround = groundLog->lastCollision;
    EXPECT_EQ(seenByGround.gameObject(), ball);
    EXPECT_EQ(seenByGround.rigidbody.get(), body);
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1, 1e-4f);
    EXPECT_LT(seenByGround.relativeVelocity.y, -1);
}

TEST_F(Contacts, LeavingTheGroundReportsCollisionExitOnBoth) {
    ASSERT_TRUE(runUntilEvents(*groundLog, 1));
    // Jumps far above the ground, so a single step is enough to end the contact.
    body->position({0, 6});
    h.step();
    EXPECT_EQ(ballLog->events.back(), "collision-exit:Ground");
    EXPECT_EQ(groundLog->events.back(), "collision-exit:Ball");
    EXPECT_TRUE(ballLog->lastCollision.contacts.empty());
}

TEST_F(Contacts, SwitchingTheTriggerOffWhileInsideExitsAndOnAgainEnters) {
    // Without gravity the ball hovers in the middle of the zone, and only the changes to the zone
    // can cause events.
    body->gravityScale(0);
    body->position({0, 1.5f});
    h.step();
    ASSERT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball"));

    zone->GetComponent<Collider2D>()->enabled(false);
    // The step between the two switches lets the exit be reported before the collider comes back.
    h.step();
    zone->GetComponent<Collider2D>()->enabled(true);
    h.step();

    EXPECT_THAT(zoneLog->events,
                ElementsAre("trigger-enter:Ball", "trigger-exit:Ball", "trigger-enter:Ball"));
    EXPECT_THAT(ballLog->events,
                ElementsAre("trigger-enter:Zone", "trigger-exit:Zone", "trigger-enter:Zone"));
}

TEST_F(Contacts, ReshapingAColliderThatKeepsTouchingReportsNothingNew) {
    body->gravityScale(0);
    body->position({0, 1.5f});
    h.step();
    auto* box = zone->GetComponent<BoxCollider2D>();
    for (int i = 0; i < 5; ++i) {
        // The width grows from 4 to 4.4 while the scale goes from 1 to 1.4. The ball stays at the
        // centre throughout, so rebuilding the shape must not look like leaving and entering
        // again.
        box->size({4 + 0.1f * static_cast<float>(i), 1});
        zone->transform().localScale({1 + 0.1f * static_cast<float>(i), 1, 1});
        h.step();
    }
    EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball"));
}

TEST_F(Contacts, TurningATriggerSolidExitsTheTriggerAndEntersTheCollision) {
    body->gravityScale(0);
    body->position({0, 1.5f});
    h.step();
    // The overlap itself does not change, only its kind. One step must close the trigger pair
    // first and then open the collision pair.
    zone->GetComponent<Collider2D>()->isTrigger(false);
    h.step();
    EXPECT_THAT(zoneLog->events,
                ElementsAre("trigger-enter:Ball", "trigger-exit:Ball", "collision-enter:Ball"));
}

// Destroys the other object when a trigger begins.
class DestroyOther : public Component {
  public:
    // DestroyImmediate removes the object during the call, while contacts are still being handed
    // out.
    void OnTriggerEnter2D(Collider2D& other) override { DestroyImmediate(&other.gameObject()); }
};

TEST_F(Contacts, DestroyingTheOtherObjectInsideACallbackIsSafe) {
    // Runs after the ball's log, so the zone's entry is already recorded when the zone disappears.
    // From then on zone and zoneLog point to nothing usable, and the test reads only the ball's
    // log.
    ball->AddComponent<DestroyOther>();
    // The zone's log comes after the ball's components: the zone is gone before its turn.
    ASSERT_TRUE(runUntilEvents(*ballLog, 1));
    EXPECT_EQ(GameObject::Find("Zone"), nullptr);
    EXPECT_THAT(ballLog->events, ElementsAre("trigger-enter:Zone"));
    ASSERT_TRUE(runUntilEvents(*ballLog, 2));
    // No exit is reported for the destroyed zone.
    EXPECT_THAT(ballLog->events, ElementsAre("trigger-enter:Zone", "collision-enter:Ground"));
}

// Destroys its own object when it is hit.
class DestroySelf : public Component {
  public:
    void OnCollisionEnter2D(Collision2D&) override { DestroyImmediate(&gameObject()); }
};

TEST_F(Contacts, DestroyingItselfInsideACallbackIsSafe) {
    ball->AddComponent<DestroySelf>();
    // Looks the ball up by name, since the stored pointers are no longer valid once it has
    // destroyed itself.
    ASSERT_TRUE(h.runUntil([] { return GameObject::Find("Ball") == nullptr; }, 3));
    h.runFrames(3);
    // The ball is gone before the ground's turn, so the ground is told nothing.
    EXPECT_THAT(groundLog->events, IsEmpty());
}

// Throws from every contact call.
class Throwing : public Component {
  public:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    zone->AddComponent<Throwing>();
    ASSERT_TRUE(runUntilEvents(*ballLog, 1));
    EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball"));
    // One entry into the zone makes one throwing call, and so exactly one logged exception.
    EXPECT_EQ(h.logs().messages(LogType::Exception).size(), 1u);
}

TEST_F(Contacts, CallsAlsoReachTheObjectOfTheBodyAboveAChildCollider) {
    // A body whose only collider sits on a child object.
    GameObject& carrier = GameObject::Create("Carrier");
    // At x = 3 the foot spans 2.75 to 3.25, clear of the zone, which ends at x = 2. The ground is
    // the first thing it meets.
    carrier.transform().position({3, 3, 0});
    auto& carrierLog = carrier.AddComponent<ContactLog>();
    carrier.AddComponent<Rigidbody2D>();
    GameObject& foot = GameObject::Create("Foot", &carrier.transform());
    foot.transform().localPosition({0, -0.5f, 0});
    foot.AddComponent<BoxCollider2D>().size({0.5f, 0.5f});
    auto& footLog = foot.AddComponent<ContactLog>();

    ASSERT_TRUE(runUntilEvents(carrierLog, 1));
    EXPECT_THAT(carrierLog.events, ElementsAre("collision-enter:Ground"));
    EXPECT_THAT(footLog.events, ElementsAre("collision-enter:Ground"));
    // Checked with Contains because the fixture's ball falls onto the same ground and may add its
    // own entry. The ground sees the child's name, not the carrier's.
    EXPECT_THAT(groundLog->events, ::testing::Contains("collision-enter:Foot"));
    // It comes to rest with the foot on the ground.
    h.runFrames(50);
    // The foot's centre is 0.5 below the carrier and its half height is 0.25, so the carrier rests
    // at 0.75.
    EXPECT_NEAR(carrier.transform().position().y, 0.75f, 0.03f);
}

TEST_F(Contacts, SwitchedOffComponentsAreToldToo) {
    // Switching off the component does not switch off its contact callbacks, unlike switching off
    // a collider.
    zoneLog->enabled(false);
    ASSERT_TRUE(runUntilEvents(*ballLog, 1));
    EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball"));
}

TEST_F(Contacts, BodilessCollidersNeverTouchEachOther) {
    boxAt("Overlapping", {0, -0.5f, 0}, {1, 1}, true).AddComponent<ContactLog>();
    // With the ball gone no Rigidbody2D is left in the scene, so overlapping colliders alone must
    // produce no events.
    DestroyImmediate(ball);
    h.runFrames(5);
    EXPECT_THAT(groundLog->events, IsEmpty());
    EXPECT_THAT(GameObject::Find("Overlapping")->GetComponent<ContactLog>()->events, IsEmpty());
}

}  // namespace
