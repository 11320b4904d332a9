/*
 * Tweens the object between rest, hover and pressed size as pointer events arrive. Each target is
 * computed from the scale recorded in Awake, not the current one, so interrupted tweens do not add
 * up.
 */
#include "src/visual/PressFeedback.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Visual {

void PressFeedback::Awake() {
    restScale_ = transform().localScale();
}

void PressFeedback::OnDisable() {
    // Killed before the reset, or a running tween would overwrite the restored scale.
    engine::Tweens::Kill(&transform());
    transform().localScale(restScale_);
    over_ = false;
}

void PressFeedback::OnMouseEnter() {
    over_ = true;
    scaleTo(hoverScale);
}

void PressFeedback::OnMouseExit() {
    over_ = false;
    scaleTo(1);
}

void PressFeedback::OnMouseDown() {
    scaleTo(pressedScale);
}

void PressFeedback::OnMouseUp() {
    scaleTo(over_ ? hoverScale : 1);
}

void PressFeedback::scaleTo(float factor) {
    engine::Tweens::Kill(&transform());
    // Flat pictures: only x and y change.
    engine::Vector3 to{restScale_.x * factor, restScale_.y * factor, restScale_.z};
    engine::Tweens::Scale(transform(), to, duration);
}

}  // namespace NuvUtils::Visual
