/*
 * Maps screen points into an element's own space by inverting its local-to-screen matrix. The hit
 * test can then compare with the plain rect(), even when the element is turned or scaled.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/WorldMatrix.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Canvas* canvas = rect.canvas();
    if (!canvas) {
        return std::nullopt;
    }
    Canvas* root = canvas->rootCanvas();
    render::Affine2D worldToScreen = root->worldToScreen();
    if (camera && root->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay) {
        worldToScreen = camera->worldToScreenMatrix();
    }
    render::Affine2D toScreen = worldToScreen * render::worldMatrixOf(rect);
    // A matrix without area has no usable inverse. The determinant is a product of scales, so a
    // uniform scale of one millionth is about where this limit lies.
    if (std::fabs(toScreen.determinant()) < 1e-12f) {
        return std::nullopt;
    }
    return toScreen.inverse().apply(screenPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // A failed conversion counts as a miss.
    return local && rect.rect().Contains(*local);
}

}  // namespace engine::ui
