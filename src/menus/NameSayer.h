#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Sound {
class AudibleSound;
class SoundManager;
}  // namespace NuvUtils::Sound

namespace NuvUtils::Interface {

// Says an object's name aloud while the pointer is over it: the "VOICE" sound named like the
// object plays on enter and stops on exit. Works for sprites (pointer events) and for UI
// objects (the UI's enter and exit).
class NameSayer : public engine::Component,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler {
  public:
    NameSayer() = default;
    NameSayer(const NameSayer&) = default;

    // The sound playing now, or none.
    std::shared_ptr<Sound::AudibleSound> playingSound;
    std::shared_ptr<Sound::SoundManager> sManager;

    void Start() override;

    // Plays the object's name (errors ignored) and remembers it.
    void mouseEnter(engine::ui::PointerEventData* data);
    // Stops the remembered sound and forgets it.
    void mouseExit(engine::ui::PointerEventData* data);

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

  private:
    void pointer(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
