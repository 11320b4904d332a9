#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// The close button of a game in the chapter edition: it leaves the game for the chapter
// screen, with the action before the game selected. A click or the Escape key closes it once.
class GameCloseButton : public engine::Component {
  public:
    GameCloseButton() = default;
    GameCloseButton(const GameCloseButton&) = default;

    void Start() override;
    void Update() override;

    // Leaves once, and only while no scene is loading.
    virtual void doExit();
    void clicked(engine::GameObject* target, Events::MouseEventType type);

    // Whether the button may still leave the game.
    bool canExit = true;
};

}  // namespace NuvUtils::Interface
