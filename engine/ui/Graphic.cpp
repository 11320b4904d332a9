/*
 * Supplies what drawing elements share: access to their rectangle and canvas, the final colour,
 * one-time warnings and the conversion of rectangles to screen quads.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

Color Graphic::drawColor(float inheritedAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * inheritedAlpha};
}

// One flag covers all messages, so a second, different problem stays silent too.
void Graphic::reportOnce(const std::string& message) const {
    if (!reported_) {
        reported_ = true;
        Debug::LogWarning(message, this);
    }
}

// Maps one corner as a point and the two edges as vectors.
render::ScreenQuad Graphic::quadOf(const Rect& r, const render::Affine2D& toScreen) {
    return {toScreen.apply({r.x, r.y}), toScreen.applyVector({r.width, 0}),
            toScreen.applyVector({0, r.height})};
}

}  // namespace engine::ui
