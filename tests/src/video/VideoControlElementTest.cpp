/*
 * Checks that a control slides at constant speed between its visible and hidden places, as a world
 * object and as a canvas element. The bool parameter picks the kind: make() builds the element and
 * where() reads its place from the matching source, so one test body serves both. Call make()
 * before where(), because it sets the rect that where() goes by.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/video/VideoControlElement.h"

namespace {

using engine::Vector3;
using NuvUtils::Video::VideoControlElement;

float distance(Vector3 a, Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// An element whose two places are 4 units apart; a speed of 2 is 2 s for the whole way.
class ControlElementTest : public ::testing::TestWithParam<bool> {
  protected:
    // A world object, or a screen-space element inside a canvas.
    VideoControlElement& make() {
        engine::GameObject* go = &engine::GameObject::Create("Control");
        if (GetParam()) {
            auto& canvasObject = engine::GameObject::Create("Canvas");
            canvasObject.AddComponent<engine::ui::Canvas>();
            go = &engine::GameObject::Create("Control", &canvasObject.transform());
            // The swap has to come before the cast below, which would yield null for a plain
            // transform.
            go->replaceTransformWith<engine::ui::RectTransform>();
            rect = dynamic_cast<engine::ui::RectTransform*>(&go->transform());
        }
        auto& element = go->AddComponent<VideoControlElement>();
        element.visiblePosition = {0, 0, 0};
        element.hiddenPosition = {0, -4, 0};
        return element;
    }
    Vector3 where(VideoControlElement& e) const {
        if (rect) {
            // The anchored position has no z, so 0 is filled in to match both places.
            engine::Vector2 p = rect->anchoredPosition();
            return {p.x, p.y, 0};
        }
        return e.transform().position();
    }

    engine::testing::Harness h;
    // Null means a world object.
    engine::ui::RectTransform* rect = nullptr;
};

TEST_P(ControlElementTest, HideAndShowMoveAtTheSameSpeedWhereverTheyStart) {
    VideoControlElement& e = make();
    EXPECT_TRUE(e.showing);
    e.Hide(2);
    EXPECT_FALSE(e.showing);
    h.runFor(1);
    EXPECT_NEAR(where(e).y, -2, 0.05f) << "half the way in half the time, linearly";
    // Turning back halfway takes half the time to get back.
    e.Show(2);
    EXPECT_TRUE(e.showing);
    h.runFor(0.5f);
    EXPECT_NEAR(where(e).y, -1, 0.05f);
    // 1 unit is left at 2 units a second, which is 0.5 s; the extra 0.05 s absorbs frame rounding.
    h.runFor(0.55f);
    EXPECT_NEAR(where(e).y, 0, 1e-3f);
    // From the hidden place the full way takes the full time.
    e.Hide(2);
    h.runFor(2.05f);
    EXPECT_NEAR(where(e).y, -4, 1e-3f);
    e.Show(2);
    h.runFor(1);
    EXPECT_NEAR(where(e).y, -2, 0.05f);
    h.runFor(1.05f);
    EXPECT_NEAR(distance(where(e), e.visiblePosition), 0, 1e-3f);
}

TEST_P(ControlElementTest, ANewMoveStopsTheOneUnderWay) {
    VideoControlElement& e = make();
    e.Hide(2);
    // After 0.5 s the hide has covered 1 of 4 units and has 1.5 s to go, so the 3 s below would
    // let a leftover hide reach -4.
    h.runFor(0.5f);
    e.Show(2);
    // The stopped hide must not carry on towards the hidden place.
    h.runFor(3);
    EXPECT_NEAR(where(e).y, 0, 1e-3f);
    EXPECT_TRUE(e.showing);
}

TEST_P(ControlElementTest, PlacesThatCoincideOrASpeedOfZeroAreRefused) {
    VideoControlElement& e = make();
    // The places are still 4 units apart here, so the speed alone causes the error; afterwards the
    // speed is valid and the distance is 0.
    EXPECT_THROW(e.Hide(0), std::runtime_error);
    e.hiddenPosition = e.visiblePosition;
    try {
        e.Show(1);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Distance and/or time cannot be 0");
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, ControlElementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ScreenSpace" : "World";
                         });

}  // namespace
