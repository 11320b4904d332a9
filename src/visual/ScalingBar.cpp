/*
 * Scales one axis in proportion to a stored percentage. The setter only clamps and stores; Update
 * checks the range and rewrites the scale when the value differs from the one drawn last.
 */
#include "src/visual/ScalingBar.h"

#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"

namespace NuvUtils::Visual {

void ScalingBar::Awake() {
    originalScale = transform().localScale();
}

void ScalingBar::precentage(float value) {
    if (value < 0) {
        value = 0;
    } else if (value > 100) {
        value = 100;
    }
    _precentage = value;
}

float ScalingBar::calculatePrecentage(int current, int total) {
    return static_cast<float>(current) * 100 / static_cast<float>(total);
}

float ScalingBar::calculatePrecentage(float current, float total) {
    return current * 100 / total;
}

void ScalingBar::Update() {
    // The negated test also catches NaN, which passes both comparisons in the setter.
    if (!(_precentage >= 0 && _precentage <= 100)) {
        throw std::out_of_range("precentage must lie within 0..100, was " +
                                std::to_string(_precentage));
    }
    // oldPrecentage starts at minus infinity, so the first valid value is drawn, even 0.
    if (_precentage == oldPrecentage) {
        return;
    }
    oldPrecentage = _precentage;
    engine::Vector3 scale = transform().localScale();
    if (scaleType == ScaleOn::X) {
        // Computed from originalScale so that changes do not build up: 25 with an original 2 gives
        // 0.5.
        scale.x = _precentage * originalScale.x / 100;
    } else {
        scale.y = _precentage * originalScale.y / 100;
    }
    transform().localScale(scale);
}

}  // namespace NuvUtils::Visual
