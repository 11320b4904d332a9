#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A fresh engine with the rendering and UI modules and a small screen.
class UiTest : public ::testing::Test {
  protected:
    explicit UiTest(int width = 400, int height = 300) {
        engine::registerModules();
        engine::Screen::setSize(width, height);
    }

    // A root overlay canvas that takes the pointer, at one pixel per unit.
    engine::ui::Canvas& makeCanvas(const std::string& name = "Canvas") {
        auto& go = engine::GameObject::Create(name);
        auto& canvas = go.AddComponent<engine::ui::Canvas>();
        go.AddComponent<engine::ui::GraphicRaycaster>();
        return canvas;
    }

    // A UI element under `parent` with the given anchors, pivot, position and size.
    static engine::ui::RectTransform& makeRect(const std::string& name, engine::Transform& parent,
                                               engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                               engine::Vector2 pivot, engine::Vector2 position,
                                               engine::Vector2 size) {
        auto& go = engine::GameObject::Create(name, &parent);
        auto& rt = go.replaceTransformWith<engine::ui::RectTransform>();
        rt.anchorMin(anchorMin);
        rt.anchorMax(anchorMax);
        rt.pivot(pivot);
        rt.anchoredPosition(position);
        rt.sizeDelta(size);
        return rt;
    }

    // A centred element of a fixed size placed by its centre.
    static engine::ui::RectTransform& makeBox(const std::string& name, engine::Transform& parent,
                                              engine::Vector2 centre, engine::Vector2 size) {
        return makeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    }

    engine::testing::Harness h;
};

// Rectangles compare to within a hundredth of a unit.
inline ::testing::AssertionResult sameRect(const engine::Rect& actual, const engine::Rect& expected,
                                           float tolerance = 0.01f) {
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.x, expected.x) || off(actual.y, expected.y) ||
        off(actual.width, expected.width) || off(actual.height, expected.height)) {
        return ::testing::AssertionFailure()
               << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << " x "
               << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
               << expected.width << " x " << expected.height << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace uitest
