/*
 * Exercises FlappyChar with the harness's physics, camera and input: the wait before Init, the
 * steady forward flight, the limits on its tilt and the upward push from a tap. The fixture lays
 * out a close button, a plain cloud and a weightless bird, and the tests turn world positions into
 * screen points to tap on. Pushes are compared as vertical speed through riseAfter, so no force
 * value is needed here. Init comes before any tap is measured, since the body stays kinematic
 * until then.
 */
#include "src/gameutil/FlappyChar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using NuvUtils::GameUtil::FlappyChar;

// Stands for the game's close button, known to scene files by that name.
class CloseButtonProbe : public engine::Component {};

class FlappyCharTest : public ::testing::Test {
  protected:
    FlappyCharTest() {
        // Ties the name to the probe type, so that a lookup of "GameCloseButton" finds the probe.
        engine::ComponentRegistry::add<CloseButtonProbe>("GameCloseButton");
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().position({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();

        GameObject& close = GameObject::Create("Close");
        close.transform().position({4, 3, 0});
        close.AddComponent<engine::BoxCollider2D>();
        close.AddComponent<CloseButtonProbe>();

        // Has a collider like the close button but no probe, which shows that hitting a collider
        // does not by itself block the flap.
        GameObject& plain = GameObject::Create("Cloud");
        plain.transform().position({-4, 3, 0});
        plain.AddComponent<engine::BoxCollider2D>();

        GameObject& bird = GameObject::Create("Bird");
        body = &bird.AddComponent<engine::Rigidbody2D>();
        // Without gravity the vertical speed comes from the flap alone, so a blocked tap can be
        // compared with 0.
        body->gravityScale(0);
        bird.AddComponent<engine::BoxCollider2D>().size({0.5f, 0.5f});
        flappy = &bird.AddComponent<FlappyChar>();
    }

    Vector2 screenOf(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    // Vertical speed gained from a tap, once a physics step has used the force.
    float riseAfter(const std::function<void()>& tap) {
        // Clears the speed left by the previous tap, so each measurement starts from rest.
        body->velocity({0, 0});
        tap();
        h.runFrames(3);
        return body->velocity().y;
    }
    void touchEndingAt(Vector2 screen) {
        // The mouse goes to the same point as the finger. Down and up are queued in separate
        // frames, so the touch is first seen to begin and then to end.
        engine::Input::queue({engine::InputEvent::Kind::MouseMove, screen, 0, {}});
        engine::Input::queue({engine::InputEvent::Kind::TouchDown, screen, 0, {}});
        h.step();
        engine::Input::queue({engine::InputEvent::Kind::TouchUp, screen, 0, {}});
        h.step();
    }

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    engine::Rigidbody2D* body = nullptr;
    FlappyChar* flappy = nullptr;
};

TEST_F(FlappyCharTest, WaitsKinematicUntilStartedThenFliesForward) {
    h.step();
    EXPECT_EQ(flappy->body.get(), body);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity().x, 0);
    flappy->Init();
    h.runFrames(3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->velocity().x, 4);

    // The tilt is held between -45 and 45 degrees: 80 becomes 45, -60 becomes -45, which
    // eulerAngles reports as 315, and 20 is left as it is.
    body->rotation(80);
    h.step();
    EXPECT_NEAR(body->rotation(), 45, 1e-3);
    body->rotation(-60);
    h.step();
    EXPECT_NEAR(body->transform().eulerAngles().z, 315, 1e-3);
    body->rotation(20);
    h.step();
    EXPECT_NEAR(body->transform().eulerAngles().z, 20, 1e-3);
}

TEST_F(FlappyCharTest, TapOnTheCloseButtonDoesNotFlap) {
    flappy->Init();
    h.step();
    const float onOpenSky = riseAfter([&] { h.click(screenOf({0, -3, 0})); });
    EXPECT_GT(onOpenSky, 0);
    const float onCloud = riseAfter([&] { h.click(screenOf({-4, 3, 0})); });
    EXPECT_NEAR(onCloud, onOpenSky, 1e-4);
    const float onClose = riseAfter([&] { h.click(screenOf({4, 3, 0})); });
    EXPECT_NEAR(onClose, 0, 1e-6);
}

TEST_F(FlappyCharTest, EndedTouchFlapsTwiceUnlessOnTheCloseButton) {
    flappy->Init();
    h.step();
    const float click = riseAfter([&] { h.click(screenOf({0, -3, 0})); });
    const float touch = riseAfter([&] { touchEndingAt(screenOf({0, -3, 0})); });
    // An ended touch pushes twice within the measured frames, and the speeds add up to double that
    // of one click.
    EXPECT_NEAR(touch, 2 * click, 1e-4);
    const float onClose = riseAfter([&] { touchEndingAt(screenOf({4, 3, 0})); });
    EXPECT_NEAR(onClose, 0, 1e-6);
}

}  // namespace
