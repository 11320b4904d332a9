/*
 * Pulses the scale with a coroutine that alternates two linear tweens. isShaking keeps its loop
 * going, and pulsating holds the latest tween so that endPulsating can kill it.
 */
#include "src/visual/ScalePulser.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Visual {

void ScalePulser::Awake() {
    oldScale = transform().localScale();
}

void ScalePulser::startPulsating(engine::Vector3 scaleAmount, float duration) {
    isShaking = true;
    StartCoroutine(pulse(scaleAmount, duration));
}

engine::Routine ScalePulser::pulse(engine::Vector3 scaleAmount, float duration) {
    const float half = duration / 2;
    while (isShaking) {
        pulsating = engine::Tweens::Scale(transform(), oldScale + scaleAmount, half)
                        .SetEase(engine::Ease::Linear);
        // Waits as long as the tween lasts, so growing ends before shrinking starts.
        co_await engine::Seconds{half};
        pulsating =
            engine::Tweens::Scale(transform(), oldScale, half).SetEase(engine::Ease::Linear);
        co_await engine::Seconds{half};
    }
}

void ScalePulser::endPulsating() {
    if (isShaking) {
        pulsating.Kill(false);
        isShaking = false;
    }
    // Set after the kill, so the stopped tween cannot overwrite it.
    transform().localScale(oldScale);
}

}  // namespace NuvUtils::Visual
