/*
 * Start prepares the sound, wires the listed buttons and schedules the pulses; after that pointer
 * events drive HandleButton and the timer drives DoFocus. The animations share the buttons'
 * transforms, so a hover first kills the tweens running on its button. Only buttons whose object
 * name begins with "cap" grow, pulse and carry the marker on hover, while the others still tilt
 * and sound.
 */
#include "src/menus/InterfaceController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/events/MouseEventProccessor.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/Navigator.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Interface {

namespace {

// Searching backwards from position 0 can match only there, so this is a prefix test: cap1 passes,
// mycap does not.
bool isCapButton(const engine::Transform& button) {
    return button.gameObject().name.rfind("cap", 0) == 0;
}

}  // namespace

void InterfaceController::Start() {
    _sManager = Sound::SoundManager::getInstance();
    if (_mouseOverClip) {
        _mouseOverSoundclip = _sManager->addSound(_mouseOverClip, Sound::SoundManager::SFX);
    }
    // Gives the marker a place before the pointer has entered a button; the first entry is taken
    // whatever its name.
    if (!_clickableButtons.empty() && _clickableButtons.front()) {
        markUnder(*_clickableButtons.front());
    }
    int b = 3;
    for (const auto& button : _clickableButtons) {
        // Empty entries and objects without a sprite renderer get no listener and no opening
        // animation.
        if (!button || !button->GetComponent<engine::SpriteRenderer>()) {
            continue;
        }
        GetOrAddMouseEvents(button->gameObject())
            .MouseEvent.add(this, &InterfaceController::HandleButton);
        // The counter starts at 3 and rises only for cap buttons, so they begin after 0.15, 0.2,
        // 0.25 seconds and so on, with no gap for other entries.
        if (isCapButton(*button)) {
            engine::Tweens::Scale(*button, 1, 0.5f)
                .SetFrom(0.0f)
                .SetEase(_easeType)
                .SetDelay(static_cast<float>(b) * 0.05f);
            ++b;
        }
    }
    // A repeat time of zero or less means a single pulse.
    if (_focusRepeatTime > 0) {
        InvokeRepeating([this] { DoFocus(); }, _focusTime, _focusRepeatTime, "DoFocus");
    } else {
        Invoke([this] { DoFocus(); }, _focusTime, "DoFocus");
    }
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

void InterfaceController::DoFocus() {
    int a = 0;
    for (const auto& button : _clickableButtons) {
        if (!button || !isCapButton(*button)) {
            continue;
        }
        // The index counts cap buttons only. The third one has index 2, so its swelling is delayed
        // by 0.1 seconds and its return by 0.2.
        float index = static_cast<float>(a);
        engine::Tweens::Scale(*button, 1.1f, 0.5f)
            .SetFrom(1.0f)
            .SetEase(_easeType)
            .SetDelay(index * 0.05f);
        engine::Tweens::Scale(*button, 1, 0.5f)
            .SetEase(engine::Ease::InOutBack)
            .SetDelay(index * 0.1f);
        ++a;
    }
}

void InterfaceController::HandleButton(engine::GameObject* target, Events::MouseEventType type) {
    if (!target || Navigator::getInstance().isLoading()) {
        return;
    }
    engine::Transform& button = target->transform();
    if (type == Events::MouseEventType::EXIT) {
        // A tilt that is still running would otherwise compete with the turn back to 0.
        engine::Tweens::Kill(&button);
        engine::Tweens::RotateZ(button, 0, 0.25f).SetEase(engine::Ease::OutExpo);
    } else if (type == Events::MouseEventType::ENTER) {
        if (isCapButton(button)) {
            markUnder(button);
        }
        engine::Tweens::Kill(&button);
        // The kill can stop an opening or pulse animation halfway, so full size is restored by
        // hand.
        button.localScale({1, 1, 1});
        float tilt = engine::Random::Range(0, 2) == 0 ? -10.0f : 10.0f;
        engine::Tweens::RotateZ(button, tilt, 0.25f).SetEase(engine::Ease::OutExpo);
        OnPointerEnter();
    }
}

void InterfaceController::OnPointerEnter() {
    // The method is public and may run before Start has fetched the manager.
    if (!_sManager) {
        _sManager = Sound::SoundManager::getInstance();
    }
    _sManager->CleanUp();
    playHoverSound();
}

void InterfaceController::markUnder(engine::Transform& button) {
    if (!_mouseOverTarget) {
        return;
    }
    // The marker keeps its local values when it changes parent, so they are reset to lie exactly
    // on the new button.
    _mouseOverTarget->SetParent(&button, false);
    _mouseOverTarget->localPosition({0, 0, 0});
    _mouseOverTarget->localScale({1, 1, 1});
    _mouseOverTarget->localEulerAngles({0, 0, 0});
}

void InterfaceController::playHoverSound() {
    if (_mouseOverSoundclip) {
        _sManager->Play(_mouseOverSoundclip);
    }
}

}  // namespace NuvUtils::Interface
