/*
 * Checks that ActualFontSize reports the size that Text picks for best fit, first in a roomy box
 * and then in a tiny one. Each step runs one frame, after which the reported value is compared.
 */
#include <gtest/gtest.h>

#include "engine/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/visual/ActualFontSize.h"

namespace {

TEST(ActualFontSize, FollowsTheSizeBestFitChoosesEachFrame) {
    engine::testing::Harness h;
    engine::registerModules();
    engine::Screen::setSize(400, 300);
    auto& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& label = engine::GameObject::Create("Label", &canvasObject.transform());
    auto& rect = label.replaceTransformWith<engine::ui::RectTransform>();
    rect.sizeDelta({120, 60});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.text = "Hello world again";
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 60;
    auto& actual = label.AddComponent<NuvUtils::Visual::ActualFontSize>();
    h.step();
    int chosen = text.bestFitSize();
    // Being strictly inside the limits shows that the size came from fitting the text and not from
    // a clamp at 8 or 60.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    EXPECT_FLOAT_EQ(actual.FontSize, static_cast<float>(chosen));

    rect.sizeDelta({2, 2});  // nothing fits: the smallest size
    h.step();
    EXPECT_FLOAT_EQ(actual.FontSize, 8);
}

}  // namespace
