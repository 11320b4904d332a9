#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "src/events/MouseEventType.h"

namespace engine {
class AudioClip;
}
namespace NuvUtils::Sound {
class SoundClip;
class SoundManager;
}  // namespace NuvUtils::Sound

namespace NuvUtils::Interface {

// The animated menu: its "cap" buttons grow in one after the other, pulse now and then, and
// tilt under the pointer with a hover sound while a marker follows the pointer from button to
// button.
class InterfaceController : public engine::Component {
  public:
    InterfaceController() = default;
    InterfaceController(const InterfaceController&) = default;

    // Played when the pointer comes over a button (on the "SFX" layer).
    std::shared_ptr<engine::AudioClip> _mouseOverClip;
    // The hover marker, put under the button the pointer is over.
    engine::Ref<engine::Transform> _mouseOverTarget;
    std::vector<engine::Ref<engine::Transform>> _clickableButtons;
    // Seconds to the first pulse, and between pulses.
    float _focusTime = 0;
    float _focusRepeatTime = 0;
    engine::Ease _easeType = engine::Ease::Linear;
    std::shared_ptr<Sound::SoundManager> _sManager;
    std::shared_ptr<Sound::SoundClip> _mouseOverSoundclip;

    void Start() override;

    // One pulse over the "cap" buttons.
    void DoFocus();
    // Tilts a button under the pointer and straightens it when the pointer leaves; nothing
    // while a scene loads.
    void HandleButton(engine::GameObject* target, Events::MouseEventType type);
    // Releases finished sounds and plays the hover sound.
    void OnPointerEnter();

  private:
    void markUnder(engine::Transform& button);
    void playHoverSound();
};

}  // namespace NuvUtils::Interface
