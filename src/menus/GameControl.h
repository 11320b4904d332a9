#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// The continue and restart buttons of the "Outro" scene that ends a scored game.
class GameControl : public engine::Component {
  public:
    GameControl() = default;
    GameControl(const GameControl&) = default;

    // Chapter and game of the scene restart reopens; the scored game's end sets them.
    static int lastOutroCapIndex();
    static void lastOutroCapIndex(int cap);
    static int lastOutroGameIndex();
    static void lastOutroGameIndex(int game);

    void Awake() override;

    // Continue: the chapter screen. Other event types are ignored.
    void continueClicked(engine::GameObject* target, Events::MouseEventType type);
    // Restart: the game scene "cap" + lastOutroCapIndex + "game" + lastOutroGameIndex.
    void restartClicked(engine::GameObject* target, Events::MouseEventType type);

    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> restartButton;
};

}  // namespace NuvUtils::Interface
