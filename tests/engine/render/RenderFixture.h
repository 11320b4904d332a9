#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Module.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace rendertest {

// A sprite of one colour, `pixels` wide and high, at 100 pixels per unit, pivot in the centre.
inline std::shared_ptr<engine::Sprite> solidSprite(engine::Color color, int pixels = 100) {
    auto texture = std::make_shared<engine::Texture2D>(pixels, pixels);
    texture->Fill(color);
    return engine::Sprite::Create(texture,
                                  {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)});
}

// A fresh engine with the rendering module, a small screen and a few sorting layers.
class RenderTest : public ::testing::Test {
  protected:
    RenderTest() {
        engine::render::registerModule();
        engine::Screen::setSize(320, 180);
        engine::SortingLayer::setLayers({"Background", "Default", "Front"});
    }

    engine::Camera& makeCamera(engine::Color background = {0, 0, 1, 1}) {
        auto& go = engine::GameObject::Create("Main Camera");
        go.transform().position({0, 0, -10});
        auto& cam = go.AddComponent<engine::Camera>();
        cam.backgroundColor = background;
        return cam;
    }

    engine::SpriteRenderer& makeSprite(const std::string& name, engine::Color color,
                                       engine::Vector3 at, engine::Transform* parent = nullptr) {
        auto& go = engine::GameObject::Create(name, parent);
        go.transform().position(at);
        auto& sr = go.AddComponent<engine::SpriteRenderer>();
        sr.sprite = solidSprite(color);
        return sr;
    }

    // Colour of a screen pixel (origin bottom-left) in a freshly drawn frame.
    static engine::Color pixel(const engine::Texture2D& frame, int x, int y) {
        return frame.GetPixel(x, y);
    }

    engine::testing::Harness h;
};

// Colours compare to within one step of 8 bits.
inline ::testing::AssertionResult near(engine::Color actual, engine::Color expected,
                                       float tolerance = 1.5f / 255) {
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
               << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
               << expected.a << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
