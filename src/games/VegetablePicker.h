#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/MultiDimensionalObjectArray.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A task shows a number and a vegetable kind; the child marks that many vegetables of that
// kind in the garden and presses the task's check button.
class VegetablePicker : public GameFrame {
  public:
    VegetablePicker() = default;
    VegetablePicker(const VegetablePicker&) = default;

    void Start() override;

    void DoAsk();
    void VegetableClicked(engine::GameObject* vegetable, Events::MouseEventType type);
    void CheckButtonClicked(engine::GameObject* button, Events::MouseEventType type);
    void GoodEffectDone();

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    engine::Ref<GameUtil::LifeHUD> lifeHUD;
    std::shared_ptr<engine::Prefab> goodEffect;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    engine::Ref<Visual::ObjectSequence> girlSequence;
    std::vector<engine::Ref<Visual::ObjectSequence>> numbersSequences;
    std::vector<engine::Ref<Visual::ObjectSequence>> vegetablesSequences;
    std::vector<engine::Ref<engine::GameObject>> checkButtons;
    std::vector<GameUtil::MultiDimensionalObjectArray> vegetables;
    std::vector<GameUtil::MultiDimensionalObjectArray> checkedVegetables;
    float moveTime = 0.5f;

    // State.
    std::optional<GameUtil::Randomizer> rndVegetables;
    int currentVegetablesToAsk = 0;
    bool canClick = false;
    bool canOkButtonClick = false;

    // Girl looks.
    static constexpr int GIRL_WAITING = 0;
    static constexpr int GIRL_PLEASED = 1;
    static constexpr int GIRL_DISAPPOINTED = 2;

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override { canClick = false; }

  private:
    bool hasEnoughContent();
    bool gardenHoldsEveryTask();
    void showTask(size_t task, bool shown);
    // The number of marked vegetables of `kind`; -1 when one of another kind is marked.
    int markedCount(int kind) const;
    void harvestMarked();
    engine::GameObject* markOf(size_t kind, int index) const;
};

}  // namespace NuvUtils::Games
