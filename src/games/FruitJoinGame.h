#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/games/FruitDefinition.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"

namespace NuvUtils::Games {

// Whole fruits in one row, halves in another; the child joins every whole fruit with its own
// half, one pair at a time.
class FruitJoinGame : public GameFrame {
  public:
    FruitJoinGame() = default;
    FruitJoinGame(const FruitJoinGame&) = default;

    void Start() override;

    void PutQ();
    void OnFruitClick(engine::GameObject* fruit, Events::MouseEventType type);
    void Focus(engine::GameObject& fruit, bool on);
    void EffectDone();

    // The fruit's id: its name up to the first "_".
    static std::string fruitId(const engine::GameObject& fruit);

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    int _toAsk = 3;
    std::vector<engine::Ref<engine::Transform>> _wholeFruitPositions;
    std::vector<engine::Ref<engine::Transform>> _halfFruitPositions;
    std::vector<FruitDefinition> _fruitDefintion;

    // State.
    int _asked = 0;
    std::optional<GameUtil::Randomizer> _fruitDefinitionRandomnes;
    std::vector<engine::Ref<engine::GameObject>> _spawnedFruits;
    int _lastBlock = -1;
    engine::Ref<engine::GameObject> _firstFruitSelected;
    engine::Ref<engine::GameObject> _secondFruitSelected;
    bool _canClick = true;
    engine::Ref<FadeScreen> _fsScreen;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    bool hasEnoughContent();
    void shufflePositions(std::vector<engine::Ref<engine::Transform>>& positions);
    void releaseHeldBackFruit();
    int drawFruit();
    void spawn(const engine::GameObject& fruitTemplate, const engine::Transform& place);
    bool isSpawned(const engine::GameObject* fruit) const;
    void join(engine::GameObject& first, engine::GameObject& second);
    void wrongPair();

    // The held-back fruit comes free once, in the stage after it was held back.
    bool heldBackReleased_ = false;
    // The stage's end is counted once, even when two pairs finish their effects after it.
    bool stageCounted_ = false;
};

}  // namespace NuvUtils::Games
