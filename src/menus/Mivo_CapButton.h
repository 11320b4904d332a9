#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

// A game button of the main menu (games-menu edition): a button named like a game scene
// ("cap1game2") plays the game's intro, after which the player opens the game; a button named
// "intro" plays the intro.
class Mivo_CapButton : public engine::Component {
  public:
    Mivo_CapButton() = default;
    Mivo_CapButton(const Mivo_CapButton&) = default;

    // The pointer events of a sprite button.
    engine::Ref<Events::MouseEventSystem> mouseEventSystem;
    // Whether the intro is packaged for offline use.
    bool isIntroOffline = false;

    void Start() override;

    // Plays the intro, or the intro of the game named by the button ("c" + chapter + "i" +
    // game + ".mp4", one digit each). Throws FormatError for a name without those digits.
    void OpenCap();
};

}  // namespace NuvUtils::Interface
