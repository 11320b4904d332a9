#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/events/MouseEventSystem.h"

namespace pointertest {

using namespace NuvUtils::Events;
using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

// A main camera at z = -10 over the origin (what scenes and tests both need).
inline engine::Camera& makeCamera() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().position({0, 0, -10});
    return cameraObject.AddComponent<engine::Camera>();
}

// A camera at the origin looking at sprites of 2 x 2 units on named sorting layers. Every
// pointer event of the sprites is written down as "name TYPE".
class Pointer : public ::testing::Test {
  protected:
    explicit Pointer(engine::testing::Harness::Options options = {}) : h(options) {
        engine::SortingLayer::setLayers({"Default", "Layer0", "Layer2", "Layer10", "Foreground"});
        camera = &makeCamera();
    }

    // A sprite with a collider and no event component.
    GameObject& sprite(const std::string& name, Vector3 position, const std::string& layer,
                       int order) {
        GameObject& go = GameObject::Create(name);
        go.transform().position(position);
        go.AddComponent<engine::BoxCollider2D>().size({2, 2});
        auto& renderer = go.AddComponent<engine::SpriteRenderer>();
        renderer.sortingLayerName(layer);
        renderer.sortingOrder = order;
        return go;
    }

    // A sprite that receives pointer events, recorded in `seen`.
    MouseEventSystem& button(const std::string& name, Vector3 position = {},
                             const std::string& layer = "Default", int order = 0) {
        auto& events = sprite(name, position, layer, order).AddComponent<MouseEventSystem>();
        record(events);
        return events;
    }

    void record(MouseEventSystem& events) {
        events.MouseEvent.add([this](GameObject* target, MouseEventType type) {
            seen.push_back(target->name + " " + MouseEventTypeName(type));
        });
    }

    Vector2 screen(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    void queue(InputEvent::Kind kind, Vector3 world) {
        engine::Input::queue({kind, screen(world), 0, engine::KeyCode::None});
    }
    // Moves the pointer there for the next frame and runs it.
    void moveTo(Vector3 world) {
        queue(InputEvent::Kind::MouseMove, world);
        h.step();
    }
    // Press and release within one frame.
    void tap(Vector3 world) {
        queue(InputEvent::Kind::MouseMove, world);
        queue(InputEvent::Kind::MouseDown, world);
        queue(InputEvent::Kind::MouseUp, world);
        h.step();
    }

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    std::vector<std::string> seen;
};

}  // namespace pointertest
