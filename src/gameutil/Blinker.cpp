/*
 * Makes a sprite alternate between two colors from a coroutine. Disabling the object sets
 * needsReactivation, and the next OnEnable then restores the full color and starts a fresh loop;
 * clearing blink pauses the loop without ending it.
 */
#include "src/gameutil/Blinker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::GameUtil {

namespace {
// Compares the squared distance over all four channels, so colors less than 0.00001 apart count as
// equal despite float rounding.
bool sameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void Blinker::takeOwnRenderer() {
    if (!blinkerRenderer) {
        blinkerRenderer = GetComponent<engine::SpriteRenderer>();
    }
}

void Blinker::Start() {
    takeOwnRenderer();
}

void Blinker::OnEnable() {
    takeOwnRenderer();
    if (!needsReactivation) {
        return;
    }
    needsReactivation = false;
    // The old loop is stopped first, as two loops would both flip the same color.
    if (running) {
        StopCoroutine(running);
    }
    if (blinkerRenderer) {
        blinkerRenderer->color = fullColor;
    }
    running = StartCoroutine(blinkRoutine());
}

void Blinker::OnDisable() {
    needsReactivation = true;
}

void Blinker::OnDestroy() {
    blinkerActive = false;
    if (running) {
        StopCoroutine(running);
        running = {};
    }
}

void Blinker::Update() {
    if (hideAfterDisplay && !blink && blinkerRenderer) {
        blinkerRenderer->color = engine::Color::clear();
    }
}

engine::Routine Blinker::blinkRoutine() {
    while (blinkerActive) {
        if (!blink) {
            // Waiting frame by frame keeps the loop alive, so it resumes when blink is set again.
            co_await engine::EndOfFrame{};
            continue;
        }
        if (blinkerRenderer) {
            engine::Color& color = blinkerRenderer->color;
            // Any color other than the full one, a cleared one included, turns into the full color
            // first.
            color = sameColor(color, fullColor) ? blinkColor : fullColor;
        }
        co_await engine::Seconds{blinkDuration};
    }
}

}  // namespace NuvUtils::GameUtil
