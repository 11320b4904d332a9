/*
 * Builds tweens from a getter and a setter for one property of a UI element. The lambdas hold a
 * plain pointer, so it matters that the element is also passed as the tween's target, which ends
 * the tween when the element goes.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    return Tweens::To(
        target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; },
        alpha, duration);
}

// Writes all four channels, so it competes with a Fade on the same graphic.
Tween UiTweens::ToColor(Graphic& graphic, Color to, float duration) {
    Graphic* target = &graphic;
    return Tweens::To(
        target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to,
        duration);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* target = &rect;
    return Tweens::To(
        target, [target] { return target->anchoredPosition(); },
        [target](Vector2 p) { target->anchoredPosition(p); }, to, duration);
}

Tween UiTweens::Size(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* target = &rect;
    return Tweens::To(
        target, [target] { return target->sizeDelta(); },
        [target](Vector2 s) { target->sizeDelta(s); }, to, duration);
}

}  // namespace engine::ui
