/*
 * Declares the list game's scene lists and its progress through them. The lists work in parallel:
 * one index picks an entry with its check mark and basket place, another picks a stage with its
 * products, parent and first kind. Start verifies these sizes before play, so the other methods
 * index without checking.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/MultiDimensionalSpriteArray.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A shopping list beside the fridge; the child puts its products into the basket in list
// order, one group of products per stage.
class Fridge : public GameFrame {
  public:
    Fridge() = default;
    Fridge(const Fridge&) = default;

    void Start() override;

    void DoAsk();
    void ItemsClicked(Visual::ObjectSequence* product, Events::MouseEventType type);
    void ItemMoveDone();

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    engine::Ref<GameUtil::LifeHUD> lifeHUD;
    std::shared_ptr<engine::Prefab> goodEffect;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    // One element per stage, holding the products the child can click in that stage.
    std::vector<Visual::MultiDimensionalSpriteArray> items;
    std::vector<engine::Ref<Visual::ObjectSequence>> itemsOnList;
    std::vector<engine::Ref<engine::GameObject>> itemsParents;
    std::vector<engine::Ref<engine::GameObject>> checkButtons;
    // First kind of each stage, in rising order; a stage ends just before the next one's first
    // kind.
    std::vector<int> indexesForItemsInGroups;
    // May be longer than itemsOnList; the places beyond the last entry are not used.
    std::vector<engine::Ref<engine::Transform>> basketTransforms;
    engine::Ref<engine::Transform> aboveBasketPosition;
    // Duration of one flight leg, not a speed: a larger value makes the product slower.
    float itemMoveSpeed = 1;
    // Seconds between two toggles of the asked entry.
    float blinkingTime = 0.4f;

    // State.
    std::vector<GameUtil::Randomizer> rndItems;
    // The current stage, from 0; it reaches STAGES when the game is won.
    int currentProductsIndex = 0;
    int currentListItemIndex = 0;
    // False while a product flies to the basket, so one click is handled to its end before the
    // next.
    bool canClick = false;
    std::vector<engine::Ref<Visual::ObjectSequence>> badItems;
    engine::Coroutine blinkItemOnPaper;

    static constexpr int STAGES = 3;

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override { canClick = false; }

  private:
    // Not a plain query: on false it has already called failGame.
    bool hasEnoughContent();
    // First and last product kind of group `group`.
    std::pair<int, int> kindsOfGroup(int group) const;
    void startBlinking();
    void stopBlinking();
    engine::Routine blink(engine::Ref<engine::GameObject> entry);
    void tintEntry(Visual::ObjectSequence& entry, engine::Color color);
    bool isBad(const Visual::ObjectSequence* product) const;
    void putInBasket(Visual::ObjectSequence& product);

    // Products already in the basket; they no longer count.
    std::vector<engine::Ref<Visual::ObjectSequence>> basketed_;
};

}  // namespace NuvUtils::Games
