/*
 * Holds the scene settings and running state of the food game, where one food at a time waits for
 * its animal. DoAsk, OnAnimalClick and GoodEffectDone hand the question on through these members,
 * and canClick decides whether touches are accepted.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A food comes down; the child gives it to the animal that eats it. A food's object name holds
// its eater's name.
class AnimalFood : public GameFrame {
  public:
    AnimalFood() = default;
    AnimalFood(const AnimalFood&) = default;

    void Start() override;

    void DoAsk();
    void OnAnimalClick(engine::GameObject* target, Events::MouseEventType type);
    void GoodEffectDone();

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    engine::Ref<GameUtil::LifeHUD> lifeHUD;
    std::shared_ptr<engine::Prefab> goodEffect;
    engine::Ref<Visual::ObjectSequence> foodSequence;
    std::vector<engine::Ref<engine::GameObject>> foodTypeButtons;
    // Aligned by index with foodTypeButtons: entry 2 is the picture of animal 2. Start fails the
    // game when the sizes differ.
    std::vector<engine::Ref<engine::SpriteRenderer>> foodTypeRenderer;
    // The height the food leaves to after a right answer, before the next question.
    float foodMoveUpY = 8;
    float originalFoodPositionY = 2.1f;
    float foodMoveSpeed = 0.5f;
    int toAskPerFoodType = 2;

    // State.
    std::optional<GameUtil::Randomizer> rndFoodTypes;
    std::optional<GameUtil::Randomizer> rndFoods;
    int currentFoodTypeIndex = -1;
    int currentFoodIndex = -1;
    // One entry per question asked; its size tells when the game is won.
    std::vector<int> usedFoodIndexes;
    std::vector<engine::Ref<engine::GameObject>> badClicked;
    bool canClick = false;
    // Name of the food in play, in lower case, which answers are checked against.
    std::string lastFoodName;

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override { canClick = false; }

  private:
    void drawFood(const std::string& eater);
    void moveFood(float y, std::function<void()> arrived);
};

}  // namespace NuvUtils::Games
