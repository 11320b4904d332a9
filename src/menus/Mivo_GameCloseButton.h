#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// The close button of a game in the edition whose menu lists the games: back to the main menu.
class Mivo_GameCloseButton : public engine::Component {
  public:
    Mivo_GameCloseButton() = default;
    Mivo_GameCloseButton(const Mivo_GameCloseButton&) = default;

    void Start() override;
    // On a click while no scene is loading, the main menu opens.
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
