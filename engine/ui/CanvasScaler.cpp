/*
 * Turns a screen size into pixels per canvas unit, using either the fixed factor or the ratios of
 * screen to reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::scaleFor(Vector2 screenSize) const {
    float scale = 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        scale = scaleFactor;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screenSize.x > 0 &&
               screenSize.y > 0) {
        float wide = screenSize.x / referenceResolution.x;
        float tall = screenSize.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // With ratios 4 and 1 and t at 0.5, the logarithms 2 and 0 average to 1, giving a
                // scale of 2 rather than 2.5.
                scale = std::exp2(std::log2(wide) * (1 - t) + std::log2(tall) * t);
                break;
            }
            case ScreenMatchMode::Expand:
                scale = std::min(wide, tall);
                break;
            case ScreenMatchMode::Shrink:
                scale = std::max(wide, tall);
                break;
        }
    }
    // Also catches a zero, negative or NaN scaleFactor.
    return (std::isfinite(scale) && scale > 0) ? scale : 1.0f;
}

}  // namespace engine::ui
