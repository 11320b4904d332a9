#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// An animal comes in a bubble; the child sends it to the farm or to the forest.
class AnimalsSortGame : public GameFrame {
  public:
    AnimalsSortGame() = default;
    AnimalsSortGame(const AnimalsSortGame&) = default;

    // The two kinds: child 0 of the bubble template holds the farm animals, child 1 the forest's.
    static constexpr int FARM = 0;
    static constexpr int FOREST = 1;

    void Start() override;

    void PutQ();
    void OnAreaClick(engine::GameObject* target, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    engine::Ref<engine::GameObject> _forest;
    engine::Ref<engine::GameObject> _farm;
    std::vector<engine::Ref<engine::Transform>> _farmPositions;
    std::vector<engine::Ref<engine::Transform>> _forestPositions;
    int toAsk = 6;
    engine::Ref<Visual::ObjectSequence> _bubbleAnimalsTemplate;

    // State.
    int asked = 0;
    std::optional<GameUtil::Randomizer> _animalTypeRandomnes;
    std::optional<GameUtil::Randomizer> _farmAnimalRandomnes;
    std::optional<GameUtil::Randomizer> _forestAnimalRandomnes;
    std::optional<GameUtil::Randomizer> _farmPositionRandomnes;
    std::optional<GameUtil::Randomizer> _forestPositionRandomnes;
    engine::Ref<Visual::ObjectSequence> _bubble;
    engine::Ref<engine::GameObject> _lastClickedArea;
    bool _canClick = true;
    // The kind asked now.
    int currentKind = -1;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    Visual::ObjectSequence* kindLooks(int kind) const;
    void sendHome(engine::GameObject& area);
};

}  // namespace NuvUtils::Games
