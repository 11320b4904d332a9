#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// How a CanvasScaler chooses the scale factor.
enum class ScaleMode {
    // A fixed number of pixels per canvas unit (`scaleFactor`).
    ConstantPixelSize,
    // Canvas units follow the screen: the screen is compared with `referenceResolution`.
    ScaleWithScreenSize,
};

// With ScaleWithScreenSize: how width and height of the screen are weighed.
enum class ScreenMatchMode {
    // Between the width ratio (0) and the height ratio (1) by `matchWidthOrHeight`, averaged
    // on a logarithmic scale so that halving and doubling weigh the same.
    MatchWidthOrHeight,
    // The smaller ratio: the whole reference area stays visible.
    Expand,
    // The larger ratio: the reference area fills the screen.
    Shrink,
};

// Sits beside a root Canvas and decides how many screen pixels one canvas unit covers, so
// that a screen designed for one resolution keeps its proportions on another.
class CanvasScaler : public Component {
  public:
    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // Pixels per canvas unit with ConstantPixelSize.
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0: match the width, 1: match the height.
    float matchWidthOrHeight = 0;
    // Sprite pixels per canvas unit for images (100: one sprite pixel is one unit at 100
    // pixels per world unit).
    float referencePixelsPerUnit = 100;

    // The scale factor for a screen area of this size in pixels; always positive and finite
    // (nonsense settings give 1).
    float scaleFor(Vector2 screenSize) const;
};

}  // namespace engine::ui
