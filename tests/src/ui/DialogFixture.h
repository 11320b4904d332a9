/*
 * Gives the dialog tests their common ground: a live engine harness with the UI modules
 * registered, plus static builders that assemble widgets in code. The builders stack on one
 * another: a picker is made from buttons and a text, and each of these starts as a placed
 * rectangle. What they return are references to objects the scene holds, so a test must not use
 * them once the object is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/Modules.h"
#include "src/events/MouseEventProccessor.h"
#include "src/ui/TextOptionsUI.h"

namespace ui_test {

// A fresh engine with the UI modules, a 1920 x 1080 screen and helpers that build widgets in
// code, placed by their centre in canvas units (one unit a pixel).
class DialogTest : public ::testing::Test {
  protected:
    // The harness is a member, so it is already running when this body registers the modules and
    // sets the screen size.
    explicit DialogTest(engine::testing::Harness::Options options = {}) : h(std::move(options)) {
        NuvUtils::registerModules();
        engine::Screen::setSize(1920, 1080);
    }

    // A root overlay canvas that takes the pointer.
    static engine::GameObject& makeCanvasObject(const std::string& name) {
        auto& go = engine::GameObject::Create(name);
        go.AddComponent<engine::ui::Canvas>();
        go.AddComponent<engine::ui::GraphicRaycaster>();
        return go;
    }
    static engine::ui::RectTransform& makeRect(const std::string& name, engine::GameObject& parent,
                                               engine::Vector2 centre = {0, 0},
                                               engine::Vector2 size = {100, 100}) {
        auto& go = engine::GameObject::Create(name, &parent.transform());
        auto& rt = engine::ui::RectTransform::Ensure(go);
        rt.anchoredPosition(centre);
        rt.sizeDelta(size);
        return rt;
    }
    static engine::ui::Button& makeButton(const std::string& name, engine::GameObject& parent,
                                          engine::Vector2 centre) {
        // The button gets an Image on its own rectangle, which gives the raycaster something to
        // hit over the whole 160 x 80 area.
        auto& rt = makeRect(name, parent, centre, {160, 80});
        rt.gameObject().AddComponent<engine::ui::Image>();
        return rt.gameObject().AddComponent<engine::ui::Button>();
    }
    static engine::ui::Text& makeText(const std::string& name, engine::GameObject& parent,
                                      engine::Vector2 centre = {0, 0}) {
        auto& rt = makeRect(name, parent, centre, {600, 100});
        auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
        // Text must let the pointer through. A picker's label spans -300 to 300 and is created
        // after the arrows, which span 120 to 280 on either side, so it would otherwise take their
        // clicks.
        text.raycastTarget = false;
        return text;
    }
    // A picker with arrows 200 units either side of its centre and a text between them.
    static NuvUtils::UI::TextOptionsUI& makePicker(const std::string& name,
                                                   engine::GameObject& parent,
                                                   engine::Vector2 centre,
                                                   std::vector<std::string> options = {}) {
        auto& rt = makeRect(name, parent, centre, {600, 100});
        auto& left = makeButton("Left", rt.gameObject(), {-200, 0});
        auto& right = makeButton("Right", rt.gameObject(), {200, 0});
        auto& label = makeText("Label", rt.gameObject());
        auto& picker = rt.gameObject().AddComponent<NuvUtils::UI::TextOptionsUI>();
        picker.LeftButton = &left;
        picker.RightButton = &right;
        picker.TextElement = &label;
        // Options go in last, once the picker knows its arrows and its text.
        picker.SetOptions(std::move(options));
        return picker;
    }

    static bool pointerEventsOn() {
        return NuvUtils::Events::MouseEventProccessor::Instance()->captureEvents();
    }

    // Derived fixtures and tests drive time, frames and clicks through this one harness.
    engine::testing::Harness h;
};

}  // namespace ui_test
