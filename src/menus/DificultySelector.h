#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// The "DifficultySelector" scene between a chapter and a game with two difficulties: one
// choice, then the chapter's list goes on to the game.
class DificultySelector : public engine::Component {
  public:
    DificultySelector() = default;
    DificultySelector(const DificultySelector&) = default;

    void Start() override;
    // On the first click while no scene is loading: medium (0) for medieButton, hard (1)
    // otherwise, then the next action of the chapter.
    void dificultySelect(engine::GameObject* target, Events::MouseEventType type);

    bool clicked = false;
    engine::Ref<engine::GameObject> medieButton;
    engine::Ref<engine::GameObject> mareButton;
};

}  // namespace NuvUtils::Interface
