/*
 * Drives a RocketChar inside a small simulated scene and checks its movement, jump, arrow buttons
 * and contact events. The base fixture builds camera, rocket and buttons with the rocket inactive,
 * so a test can still change settings before start() switches it on. Input then goes through
 * queued keys or pointer presses, the harness runs frames, and the results are read from the rigid
 * body, the direction flags or the recorded events. Physics steps and frames are not the same
 * thing, so movement is measured against a count of steps.
 */
#include "src/gameutil/RocketChar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "src/events/MouseEventSystem.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::KeyCode;
using engine::Vector2;
using NuvUtils::GameUtil::RocketChar;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the physics steps, so that moves can be checked step by step.
class StepCounter : public engine::Component {
  public:
    // Sits on the rocket's own object, so it is switched on together with the rocket.
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// A rocket on a body without gravity at the origin, free between -5 and 5, with two arrow
// buttons that start switched off, under a camera.
class RocketScene : public ::testing::Test {
  protected:
    RocketScene() {
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().position({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();

        GameObject& rocketObject = GameObject::Create("Rocket");
        // Kept inactive while components are added and fields filled in, so the rocket does not
        // start with half of its settings.
        rocketObject.SetActive(false);
        body = &rocketObject.AddComponent<engine::Rigidbody2D>();
        body->gravityScale(0);
        rocketObject.AddComponent<engine::BoxCollider2D>().size({1, 1});
        counter = &rocketObject.AddComponent<StepCounter>();
        rocket = &rocketObject.AddComponent<RocketChar>();
        rocket->minX = -5;
        rocket->maxX = 5;
        rocket->leftArrow = &button("LeftArrow", {-3, -3});
        rocket->rightArrow = &button("RightArrow", {3, -3});
    }

    // Makes a switched-off button with a unit box collider. The references taken from it stay in
    // the rocket, which is expected to switch the objects on itself.
    GameObject& button(const std::string& name, Vector2 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().position({at.x, at.y, 0});
        go.AddComponent<engine::BoxCollider2D>().size({1, 1});
        go.SetActive(false);
        return go;
    }
    // Activates the rocket and runs one step, so its start-up work is done before a test goes on.
    // Anything that must be set beforehand, such as the exception names, has to come before this
    // call.
    void start() {
        rocket->gameObject().SetActive(true);
        h.step();
    }
    // Pointer input is given in screen coordinates, so the object's world position is projected
    // through the scene's camera.
    Vector2 screenOf(const GameObject& go) const {
        return camera->WorldToScreenPoint(go.transform().position()).xy();
    }
    // Holds the keys for `frames` frames and returns the physics steps taken while they were
    // held; they are released in the frame after.
    int hold(std::initializer_list<KeyCode> keys, int frames) {
        for (KeyCode k : keys) {
            engine::Input::queue({InputEvent::Kind::KeyDown, {}, 0, k});
        }
        const int before = counter->steps;
        h.runFrames(frames);
        // Read before the releases are queued, so steps taken in the release frame are left out of
        // the count.
        const int steps = counter->steps - before;
        for (KeyCode k : keys) {
            engine::Input::queue({InputEvent::Kind::KeyUp, {}, 0, k});
        }
        h.step();
        return steps;
    }

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    engine::Rigidbody2D* body = nullptr;
    StepCounter* counter = nullptr;
    RocketChar* rocket = nullptr;
};

struct JumpCase {
    const char* name;
    float mass;
    Vector2 before;
    Vector2 after;  // once the step that takes the push has run
};

// GoogleTest finds this by its name and prints the case name in place of the struct's raw bytes.
void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class Jump : public RocketScene, public ::testing::WithParamInterface<JumpCase> {};

// With the cap of 500 and steps of 0.02 s the push brings a body of mass 1 to 10 units/s
// upwards whatever it rose at before: a rising body gets less force, a falling one is stopped
// and gets all of it.
TEST_P(Jump, PushIsCappedByTheSpeedAlreadyGained) {
    start();
    body->mass(GetParam().mass);
    body->velocity(GetParam().before);
    rocket->addJump();
    // With gravity off, the speed gained in the step that takes the push is still there to read
    // after the three frames.
    h.runFrames(3);
    EXPECT_NEAR(body->velocity().x, GetParam().after.x, 1e-4);
    EXPECT_NEAR(body->velocity().y, GetParam().after.y, 1e-3);
}

// The force used is 500 less mass * rising speed / 0.02. At mass 1 and speed 1 that is 500 - 50 =
// 450, which adds 9 and gives 10. At mass 2 and speed 1 it is 500 - 100 = 400, which adds 4 and
// gives 5. At speed 12 the deduction is 600, above the cap, so nothing is added. Stopping a
// falling body also clears its sideways speed, hence the x of 0 in that row.
INSTANTIATE_TEST_SUITE_P(
    Speeds, Jump,
    ::testing::Values(JumpCase{"at rest", 1, {0, 0}, {0, 10}},
                      JumpCase{"rising keeps its sideways speed", 1, {2, 1}, {2, 10}},
                      JumpCase{"falling stops first", 1, {2, -3}, {0, 10}},
                      JumpCase{"heavier body", 2, {0, 1}, {0, 5}},
                      JumpCase{"rising past the cap gets no push", 1, {0, 12}, {0, 12}}));

TEST_F(RocketScene, KeysMoveItEachPhysicsStepWithinTheBounds) {
    start();
    // A speed of 0.5 units per second over a step of 0.02 s moves the rocket 0.01 units.
    const float perStep = 0.5f * 0.02f;
    int steps = hold({KeyCode::RightArrow}, 6);
    // Without at least one step the distance check below would pass on a rocket that never moved.
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(body->position().x, steps * perStep, 1e-5);
    const float x = body->position().x;
    steps = hold({KeyCode::A}, 6);
    EXPECT_NEAR(body->position().x, x - steps * perStep, 1e-5);
    EXPECT_NEAR(rocket->transform().position().x, body->position().x, 1e-5);

    // A step that would end past a bound is not taken.
    body->position({4.995f, 0});
    hold({KeyCode::D}, 6);
    // One step would lead to 5.005, past maxX, so the rocket stays where it is and is not clamped
    // to 5.
    EXPECT_FLOAT_EQ(body->position().x, 4.995f);
    body->position({-4.985f, 0});
    hold({KeyCode::LeftArrow}, 12);
    // The first step to -4.995 is within the bound and the next, to -5.005, is not, so just one is
    // taken however long the key is held.
    EXPECT_NEAR(body->position().x, -4.995f, 1e-5);

    rocket->canMove = false;
    body->position({0, 0});
    hold({KeyCode::D}, 6);
    EXPECT_FLOAT_EQ(body->position().x, 0);
}

TEST_F(RocketScene, ArrowButtonsAreSwitchedOnAndHoldOneDirectionAtATime) {
    GameObject& left = *rocket->leftArrow;
    GameObject& right = *rocket->rightArrow;
    start();
    // The rocket found the rigid body on its own object; the fixture did not assign it.
    EXPECT_EQ(rocket->body.get(), body);
    EXPECT_TRUE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());

    h.pointerDown(screenOf(right));
    EXPECT_TRUE(rocket->goRight);
    rocket->goLeft = true;  // set by an earlier press that never got its release
    h.pointerUp(screenOf(right));
    EXPECT_FALSE(rocket->goRight);
    // A release clears the flag of its own button and leaves the other direction as it was.
    EXPECT_TRUE(rocket->goLeft);

    rocket->goLeft = false;
    // Sets the opposite direction by hand to show that pressing left clears it. A press touches
    // both flags, whereas a release touches one.
    rocket->goRight = true;
    const float x = body->position().x;
    h.pointerDown(screenOf(left));
    EXPECT_TRUE(rocket->goLeft);
    EXPECT_FALSE(rocket->goRight);
    h.runFrames(3);
    EXPECT_LT(body->position().x, x);
    h.pointerUp(screenOf(left));
    EXPECT_FALSE(rocket->goLeft);
    const float stopped = body->position().x;
    h.runFrames(3);
    // Clearing the flag is enough to stop: the rocket does not drift on after the release.
    EXPECT_FLOAT_EQ(body->position().x, stopped);
}

// A rocket next to trigger zones and falling onto a wall.
class RocketContacts : public RocketScene {
  protected:
    // The handlers are added while the rocket is still inactive, so contacts from its first
    // physics step are recorded too.
    RocketContacts() {
        rocket->RocketCharTriggered.add([this](RocketChar& who, engine::Collider2D& other) {
            EXPECT_EQ(&who, rocket);
            triggered.push_back(other.gameObject().name);
        });
        rocket->RocketCharHit.add(
            [this](RocketChar& who, engine::Collider2D* other, const engine::Collision2D& c) {
                EXPECT_EQ(&who, rocket);
                EXPECT_EQ(c.collider.get(), other);
                // The collider arrives as a pointer, so a null is recorded as text instead of
                // being dereferenced.
                hits.push_back(other ? other->gameObject().name : "null");
            });
    }
    // Makes a trigger half a unit wide. At x = 0.2 it spans -0.05 to 0.45, inside the rocket's
    // -0.5 to 0.5, so it overlaps as soon as the rocket is active.
    void zone(const std::string& name, float x) {
        GameObject& go = GameObject::Create(name);
        go.transform().position({x, 0, 0});
        auto& collider = go.AddComponent<engine::BoxCollider2D>();
        collider.size({0.5f, 0.5f});
        collider.isTrigger(true);
    }

    std::vector<std::string> triggered;
    std::vector<std::string> hits;
};

TEST_F(RocketContacts, TriggersNamedLikeAnExceptionAreIgnored) {
    zone("LeftArrowZone", 0.2f);
    zone("Coin", -0.2f);
    start();
    h.runFrames(3);
    EXPECT_THAT(triggered, ElementsAre("Coin"));
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(RocketContacts, ExceptionListIsTheGamesOwn) {
    // Replaces the default names instead of adding to them, so LeftArrowZone is reported now. A
    // name is ignored when it contains an entry: Coin also shuts out GoldCoin.
    rocket->exceptioNames = {"Coin", "Bomb"};
    zone("LeftArrowZone", 0.2f);
    zone("GoldCoin", -0.2f);
    zone("Star", 0);
    start();
    h.runFrames(3);
    EXPECT_THAT(triggered, ElementsAre("LeftArrowZone", "Star"));
}

TEST_F(RocketContacts, CollisionsRaiseTheHitEventWithTheOtherCollider) {
    GameObject& wall = GameObject::Create("Wall");
    // The wall's top is at -1.5 and the rocket's underside at -0.5. Falling at 5 units per second,
    // the rocket covers that gap in about 0.2 s.
    wall.transform().position({0, -2, 0});
    wall.AddComponent<engine::BoxCollider2D>().size({4, 1});
    start();
    body->velocity({0, -5});
    EXPECT_TRUE(h.runUntil([&] { return !hits.empty(); }, 1));
    // Further frames in contact with the wall must not raise the event a second time.
    h.runFrames(5);
    EXPECT_THAT(hits, ElementsAre("Wall"));
    EXPECT_THAT(triggered, IsEmpty());
}

}  // namespace
