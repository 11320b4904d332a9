/*
 * Checks how the version text is placed on screen by ShowAppVersion, which creates a
 * "VersionCanvas" with a "VersionText" child, both looked up here by name. The font has to be in
 * the content folder before the call, otherwise the canvas stays without a child. The corner comes
 * from the argument or, when there is none, from a ProductConfig in the scene, with bottom right
 * as the fallback. Tests that call it repeatedly destroy the canvas in between, so each lookup
 * meets the newest one.
 */
#include "src/ui/VersionDisplayUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DialogFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayer.h"
#include "src/shell/ProductConfig.h"

namespace ui_test {
namespace {

using NuvUtils::VersionDisplayAlignment;
using NuvUtils::UI::VersionDisplayUtility;

class VersionDisplayUtilityTest : public DialogTest {
  protected:
    VersionDisplayUtilityTest() {
        // The version given here is what the text must show after its "v".
        engine::Application::setIdentity("NuvEdu", "NuvMagazine", "1.0.7");
        // Registers the "UI" layer that the canvas is expected to sort on.
        engine::SortingLayer::setLayers({"Background", "Default", "Foreground", "UI"});
    }
    // Ships the font the version text is drawn with.
    void addVersionFont() {
        // Copies the engine's default font under the folder and name the version text loads.
        // copy_file throws if the target exists, so call this once per content folder.
        const std::string folder = h.contentDir() + "/resources/Fonts & Materials";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(engine::Font::defaultFont()->file(),
                                   folder + "/LiberationSans SDF.ttf");
    }
};

TEST_F(VersionDisplayUtilityTest, VersionSitsInTheConfiguredCorner) {
    addVersionFont();
    struct Case {
        VersionDisplayAlignment alignment;
        engine::TextAlignment text;
        // In anchor units: x is 0 at the left and 1 at the right, y is 0 at the bottom and 1 at
        // the top.
        engine::Vector2 corner;
    };
    // The last row casts 7, a value beyond the four corners, and expects top right, whereas a call
    // without argument or configuration gives bottom right.
    for (const Case& c : {
             Case{VersionDisplayAlignment::TopLeft, engine::TextAlignment::TopLeft, {0, 1}},
             Case{VersionDisplayAlignment::TopRight, engine::TextAlignment::TopRight, {1, 1}},
             Case{VersionDisplayAlignment::BottomLeft, engine::TextAlignment::BottomLeft, {0, 0}},
             Case{VersionDisplayAlignment::BottomRight, engine::TextAlignment::BottomRight, {1, 0}},
             Case{static_cast<VersionDisplayAlignment>(7), engine::TextAlignment::TopRight, {1, 1}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        VersionDisplayUtility::ShowAppVersion(c.alignment);
        auto* canvasObject = engine::GameObject::Find("VersionCanvas");
        ASSERT_TRUE(canvasObject);
        auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
        EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->sortingLayerName(), "UI");
        EXPECT_EQ(canvas->sortingOrder, 9999);

        auto* go = engine::GameObject::Find("VersionCanvas/VersionText");
        ASSERT_TRUE(go);
        auto* text = go->GetComponent<engine::ui::Text>();
        EXPECT_EQ(text->text, "v1.0.7");
        EXPECT_EQ(text->fontSize, 20);
        EXPECT_FALSE(text->raycastTarget);
        EXPECT_EQ(text->alignment, c.text);
        auto& rt = text->rectTransform();
        // With both anchors and the pivot on the same corner and no offset, the box stays pinned
        // there whatever the length of the version.
        EXPECT_EQ(rt.anchorMin(), c.corner);
        EXPECT_EQ(rt.anchorMax(), c.corner);
        EXPECT_EQ(rt.pivot(), c.corner);
        EXPECT_EQ(rt.anchoredPosition(), (engine::Vector2{0, 0}));

        // On the screen the text's box touches the corner.
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Rect r = rt.screenRect();
        // Compares the edge that should touch the 1920 by 1080 screen. For bottom right, corner
        // {1, 0}, that is xMax at 1920 and yMin at 0.
        EXPECT_FLOAT_EQ(c.corner.x == 0 ? r.xMin() : r.xMax(), c.corner.x * 1920);
        EXPECT_FLOAT_EQ(c.corner.y == 0 ? r.yMin() : r.yMax(), c.corner.y * 1080);
        engine::DestroyImmediate(canvasObject);
    }
}

TEST_F(VersionDisplayUtilityTest, CornerComesFromTheProductConfiguration) {
    addVersionFont();
    // Reads the pivot as the corner and removes the canvas for the next call. If the text is
    // missing it returns {-1, -1}, which equals no corner, so the comparison fails without a null
    // access.
    auto corner = [] {
        auto* go = engine::GameObject::Find("VersionCanvas/VersionText");
        EXPECT_TRUE(go);
        engine::Vector2 pivot =
            go ? engine::ui::RectTransform::Ensure(*go).pivot() : engine::Vector2{-1, -1};
        engine::DestroyImmediate(engine::GameObject::Find("VersionCanvas"));
        return pivot;
    };
    VersionDisplayUtility::ShowAppVersion();
    EXPECT_EQ(corner(), (engine::Vector2{1, 0})) << "bottom right without a configuration";

    auto& product = engine::GameObject::Create("CONFIG_DEBUG");
    // The object is inactive while the component is added and filled in, so the alignment is
    // already set when the configuration becomes active.
    product.SetActive(false);
    auto& config = product.AddComponent<NuvUtils::ProductConfig>();
    config.versionDisplayAlignment = VersionDisplayAlignment::TopLeft;
    product.SetActive(true);
    VersionDisplayUtility::ShowAppVersion();
    EXPECT_EQ(corner(), (engine::Vector2{0, 1}));
}

// addVersionFont is left out on purpose: the error is logged and the canvas exists, but no text is
// put on it.
TEST_F(VersionDisplayUtilityTest, WithoutItsFontTheCanvasStaysEmpty) {
    VersionDisplayUtility::ShowAppVersion();
    EXPECT_TRUE(h.logs().contains(engine::LogType::Error, "Font asset not found!"));
    auto* canvasObject = engine::GameObject::Find("VersionCanvas");
    ASSERT_TRUE(canvasObject);
    EXPECT_TRUE(canvasObject->children().empty());
}

}  // namespace
}  // namespace ui_test
