/*
 * Declares the counting game's scene objects and round state. The current group's index also fixes
 * its fruit count and the mark used on the squares, both being the index plus one.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A group of fruits is shown; the child marks as many squares as there are fruits and presses
// the check button.
class FruitBox : public GameFrame {
  public:
    FruitBox() = default;
    FruitBox(const FruitBox&) = default;

    void Start() override;

    void DoAsk();
    void SquareClicked(Visual::ObjectSequence* square, Events::MouseEventType type);
    void CheckButtonClicked(engine::GameObject* button, Events::MouseEventType type);
    void GoodEffectDone();

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    engine::Ref<GameUtil::LifeHUD> lifeHUD;
    std::shared_ptr<engine::Prefab> goodEffect;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    // Exactly two; the pictures of the first also define which fruit kinds can be drawn.
    std::vector<engine::Ref<Visual::ObjectSequence>> fruitsOnTable;
    // Order matters: the group at index i must hold i + 1 fruits.
    std::vector<engine::Ref<engine::GameObject>> fruitsParents;
    // Each has its empty look as picture 0, followed by one mark per group.
    std::vector<engine::Ref<Visual::ObjectSequence>> squares;
    engine::Ref<engine::GameObject> checkButton;

    // State.
    std::optional<GameUtil::Randomizer> rndFruit;
    std::optional<GameUtil::Randomizer> rndFruitsParent;
    // The kind drawn last, whether for the group or for the table.
    int currentFruitIndex = 0;
    int currentFruitParentIndex = 0;
    bool canClick = false;
    // Cleared by a wrong answer and set again by a square click or a new round. It blocks only the
    // check button, while canClick closes all touches.
    bool canCheckClick = false;

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override { canClick = false; }

  private:
    bool hasEnoughContent();
    // The fruits of group `group`, in child order.
    std::vector<Visual::ObjectSequence*> fruitsOf(size_t group) const;
    // Overwrites the picture of each fruit in the group, so it can be called again for a later
    // round.
    void showGroupFruits(size_t group);
    void dressTable();
};

}  // namespace NuvUtils::Games
