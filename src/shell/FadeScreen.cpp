/*
 * Draws one black pixel stretched over the view and fades it by tweening the renderer's colour. A
 * fade passes mayStartFade, sets its starting colour, switches the object on and reports
 * IN_TRANSITION; the tween's completion then reports the final state. FadeInOut chains both fades
 * in a coroutine, and KillFade ends them for good. The state is what keeps two fades from
 * overlapping.
 */
#include "src/shell/FadeScreen.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "src/common/Errors.h"

namespace NuvUtils {

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
}

const char* ToString(FadeState state) {
    switch (state) {
        case FadeState::VISIBLE:
            return "VISIBLE";
        case FadeState::INVISIBLE:
            return "INVISIBLE";
        case FadeState::IN_TRANSITION:
            return "IN_TRANSITION";
    }
    return "UNKNOWN";
}

FadeScreen& FadeScreen::CreateFadeScreen(FadeState initialState, const std::string& layerName) {
    engine::GameObject& go = engine::GameObject::Create("FadeScreen");
    FadeScreen& screen = go.AddComponent<FadeScreen>();
    // The layer and the state must be set before init, which reads both.
    screen.layerName = layerName;
    screen.currentState = initialState;
    screen.init();
    return screen;
}

void FadeScreen::init() {
    engine::SpriteRenderer& renderer = gameObject().AddComponent<engine::SpriteRenderer>();
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, kBlack);
    texture->Apply();
    renderer.sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f});
    renderer.sortingLayerName(layerName);
    sRenderer = &renderer;
    // Large enough to cover the whole view at any aspect the camera letterboxes to.
    transform().localScale({3552, 2000, 1});
    // The object is switched off right after this, so even a VISIBLE overlay is not drawn before
    // its first fade.
    renderer.color = currentState == FadeState::INVISIBLE ? transparent : kBlack;
    gameObject().SetActive(false);
}

// A kill is tested first, since it is permanent, while a fade in progress blocks new ones just
// until it completes.
bool FadeScreen::mayStartFade() {
    if (Killed) {
        engine::Debug::LogWarning(
            "Fade screen instance cannot be re-used after kill! Method call will be ignored!");
        return false;
    }
    if (currentState == FadeState::IN_TRANSITION) {
        engine::Debug::LogWarning(
            "Cannot start new fade operation because one is already in progress!");
        return false;
    }
    return true;
}

void FadeScreen::setColor(engine::Color color) {
    if (engine::SpriteRenderer* r = sRenderer.get()) {
        r->color = color;
    }
}

void FadeScreen::changeState(FadeState state) {
    // Stored before the listeners run, so one that hears VISIBLE can call FadeOut at once without
    // being refused.
    currentState = state;
    FadeEvent.invoke(this, state);
}

void FadeScreen::FadeIn(float speed) {
    if (!mayStartFade()) {
        return;
    }
    setColor(transparent);
    gameObject().SetActive(true);
    changeState(FadeState::IN_TRANSITION);
    engine::SpriteRenderer* r = sRenderer.get();
    if (!r) {
        return;
    }
    // The renderer is the tween's target, and KillFade uses the same pointer to find the running
    // fade.
    engine::Tweens::To(
        r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, kBlack, speed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { changeState(FadeState::VISIBLE); });
}

void FadeScreen::FadeOut(float speed) {
    if (!mayStartFade()) {
        return;
    }
    // The fade starts from full black whatever colour the overlay had, so calling it on an
    // invisible overlay blacks the view out at once.
    setColor(kBlack);
    gameObject().SetActive(true);
    changeState(FadeState::IN_TRANSITION);
    engine::SpriteRenderer* r = sRenderer.get();
    if (!r) {
        return;
    }
    engine::Tweens::To(
        r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, transparent, speed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // The event comes last: a listener that starts a new fade switches the object on
            // again, and a later SetActive(false) would hide that fade.
            currentState = FadeState::INVISIBLE;
            gameObject().SetActive(false);
            FadeEvent.invoke(this, FadeState::INVISIBLE);
        });
}

// The guard is passed here once, and again inside FadeIn and FadeOut when the coroutine reaches
// them.
void FadeScreen::FadeInOut(float speed, float delay) {
    if (!mayStartFade()) {
        return;
    }
    setColor(transparent);
    gameObject().SetActive(true);
    StartCoroutine(fadeInOut(speed, delay));
}

engine::Routine FadeScreen::fadeInOut(float speed, float delay) {
    if (!Killed) {
        FadeIn(speed);
    }
    // The wait runs from the start of the fade in, so it includes that fade: speed 0.5 and delay 2
    // wait 2.5 seconds.
    co_await engine::Seconds{delay + speed};
    // Leaves the fade in the rest of the frame to complete; FadeOut would be refused while the
    // state is still IN_TRANSITION.
    co_await engine::EndOfFrame{};
    if (!Killed) {
        FadeOut(speed);
    }
}

void FadeScreen::KillFade(FadeState stateAfterKill, bool triggerEvent) {
    if (stateAfterKill == FadeState::IN_TRANSITION) {
        throw ArgumentError("Invalid state for kill!", "stateAfterKill");
    }
    if (engine::SpriteRenderer* r = sRenderer.get()) {
        // Completing the fade runs its handler, which may raise an event even when triggerEvent is
        // false. The colour and state it leaves are overwritten below.
        engine::Tweens::Kill(r, true);
    }
    setColor(stateAfterKill == FadeState::VISIBLE ? kBlack : transparent);
    currentState = stateAfterKill;
    Killed = true;
    if (triggerEvent) {
        FadeEvent.invoke(this, stateAfterKill);
    }
}

}  // namespace NuvUtils
