/*
 * Builds a canvas and a text object in code to show the application version in a screen corner.
 * The call without arguments takes the corner from the product configuration and passes it to the
 * other overload, which makes the canvas, loads the font and then places the text. One corner
 * point serves as anchor and pivot alike, so the placement needs no screen size. Each call creates
 * a new canvas, and no reference to it is kept here.
 */
#include "src/ui/VersionDisplayUtility.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/ProductConfig.h"
#include "src/visual/NUVCam.h"

namespace NuvUtils::UI {

namespace {
constexpr const char* kFont = "Fonts & Materials/LiberationSans SDF";
constexpr const char* kOutlineMaterial = "Fonts & Materials/LiberationSans SDF - Outline";
constexpr int kSortingOrder = 9999;
constexpr engine::Color kTextColor{0.15f, 0.2f, 0.3f, 0.85f};

struct Placement {
    engine::TextAlignment alignment;
    engine::Vector2 corner;
};

// Pairs each corner with its text alignment and its normalized position, where x runs from left to
// right and y from bottom to top; the bottom right is therefore {1, 0}.
Placement placementFor(VersionDisplayAlignment alignment) {
    switch (alignment) {
        case VersionDisplayAlignment::TopLeft:
            return {engine::TextAlignment::TopLeft, {0, 1}};
        case VersionDisplayAlignment::TopRight:
            return {engine::TextAlignment::TopRight, {1, 1}};
        case VersionDisplayAlignment::BottomLeft:
            return {engine::TextAlignment::BottomLeft, {0, 0}};
        case VersionDisplayAlignment::BottomRight:
            return {engine::TextAlignment::BottomRight, {1, 0}};
    }
    // Reached only by a value outside the four named ones, such as a number cast to the
    // enumeration.
    return {engine::TextAlignment::TopRight, {1, 1}};
}

engine::ui::Canvas& makeCanvas() {
    auto& go = engine::GameObject::Create("VersionCanvas");
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    if (Visual::NUVCam* cam = Visual::NUVCam::Instance()) {
        canvas.worldCamera = cam->attachedCamera;
    }
    const auto layers = engine::SortingLayer::layers();
    // The name is taken from the last sorting layer, and the high order then ranks the canvas
    // within that layer. An empty layer list leaves the canvas on its default layer.
    if (!layers.empty()) {
        canvas.sortingLayerName(layers.back().name);
    }
    canvas.sortingOrder = kSortingOrder;
    return canvas;
}
}  // namespace

void VersionDisplayUtility::ShowAppVersion() {
    const ProductConfig* config = ProductConfig::getInstance();
    ShowAppVersion(config ? config->versionDisplayAlignment : VersionDisplayAlignment::BottomRight);
}

void VersionDisplayUtility::ShowAppVersion(VersionDisplayAlignment alignment) {
    engine::ui::Canvas& canvas = makeCanvas();
    auto font = engine::Resources::TryLoad<engine::Font>(kFont);
    // The font is required, so no text is made without it; the outline material further down is
    // optional, and without it the text keeps the material it has.
    if (!font) {
        engine::Debug::LogError("Font asset not found!");
        return;
    }

    auto& go = engine::GameObject::Create("VersionText", &canvas.transform());
    auto& text = go.AddComponent<engine::ui::Text>();
    text.font = font;
    text.fontSize = 20;
    // Without an outline the usual white would vanish on the bright menus.
    text.color = kTextColor;
    // Keeps the label from catching clicks meant for the controls beneath it.
    text.raycastTarget = false;
    text.supportRichText = true;
    text.text = "v" + engine::Application::version();
    // With overflow in both directions a version text longer than the 300 by 30 box runs past its
    // edge instead of being wrapped or cut.
    text.horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    text.verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
    if (auto outline = engine::Resources::TryLoad<engine::Material>(kOutlineMaterial)) {
        text.material = outline;
    }

    const Placement place = placementFor(alignment);
    text.alignment = place.alignment;
    auto& rt = text.rectTransform();
    // Equal anchors give the label the fixed size from sizeDelta instead of stretching it with the
    // canvas. With the pivot on the same point, a zero offset puts the label's own corner in the
    // screen corner: for {1, 1} the box reaches 300 to the left and 30 down.
    rt.anchorMin(place.corner);
    rt.anchorMax(place.corner);
    rt.pivot(place.corner);
    rt.anchoredPosition({0, 0});
    rt.sizeDelta({300, 30});
}

}  // namespace NuvUtils::UI
