/*
 * Plays a pointer gesture on a button in a real scene and checks the size it settles at after each
 * stage. The steps run in order on the same button, so each one starts from the state the previous
 * one left: hover, press, release, then leave.
 */
#include "src/visual/PressFeedback.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/ScreenLocator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Module.h"
#include "engine/render/Camera.h"
#include "engine/render/Module.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

// A touch target grows under the pointer, shrinks while pressed and rests when left.
TEST(PressFeedback, GrowsUnderThePointerShrinksWhilePressedAndRestsWhenLeft) {
    engine::testing::Harness h;
    // Registered before the scene is loaded, since the scene uses a collider and a camera.
    engine::physics::registerModule();
    engine::render::registerModule();
    h.registerScene("Menu", [](engine::Scene&) {
        auto& camera = GameObject::Create("Main Camera");
        camera.transform().position({0, 0, -10});
        camera.AddComponent<engine::Camera>();
        auto& button = GameObject::Create("Button");
        // A resting scale other than 1 shows that the feedback multiplies the object's own scale:
        // 2 × 1.08 = 2.16 under the pointer and 2 × 0.94 = 1.88 while pressed.
        button.transform().localScale({2, 2, 1});
        button.AddComponent<engine::BoxCollider2D>().size({1, 1});
        button.AddComponent<NuvUtils::Visual::PressFeedback>();
    });
    h.loadScene("Menu");
    engine::Transform& button = GameObject::Find("Button")->transform();
    // Gives the screen point that hits the button; without one the remaining steps would have no
    // target, hence the fatal check.
    auto point = engine::ScreenLocator::locate(button.gameObject());
    ASSERT_TRUE(point);
    struct Step {
        const char* what;
        std::function<void()> act;
        float scale;
    };
    const Step steps[] = {
        {"hover", [&] { h.movePointer(*point); }, 2.16f},
        {"press", [&] { h.pointerDown(*point); }, 1.88f},
        {"release", [&] { h.pointerUp(*point); }, 2.16f},
        {"leave",
         [&] {
             // A point away from the button, so the pointer leaves it.
             h.movePointer({2, 2});
         },
         2.0f},
    };
    for (const Step& step : steps) {
        step.act();
        // Gives the scale time to settle before it is measured.
        h.runFor(0.2f);
        EXPECT_NEAR(button.localScale().x, step.scale, 1e-3) << step.what;
        // Depth must stay at 1 throughout, so the effect is limited to the plane of the sprite.
        EXPECT_NEAR(button.localScale().z, 1, 1e-6) << step.what;
    }
}

}  // namespace
