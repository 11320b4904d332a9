/*
 * Holds the scene links and question state of a four-choice game tied together by job numbers:
 * currentJob is a child index in both _craftsmenItem and _craftsmen. PutQ rebuilds the spawned
 * items, OnItemClick judges a touch and EffectDone moves on. The flag _canClick gates touches
 * through acceptsTouches.
 */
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

// A craftsman comes in; the child picks, of four items, the one that belongs to his job.
class CraftsmenGame : public GameFrame {
  public:
    CraftsmenGame() = default;
    CraftsmenGame(const CraftsmenGame&) = default;

    void Start() override;

    void PutQ();
    void OnItemClick(engine::GameObject* target, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    // Needs at least four entries; slot i of a question uses entry i.
    std::vector<engine::Ref<engine::Transform>> _spawnPositions;
    // Optional: without it the right item's move ends where the item already stands.
    engine::Ref<engine::Transform> _tempCenterPosition;
    engine::Ref<Visual::ObjectSequence> _craftsmenItem;
    engine::Ref<Visual::ObjectSequence> _craftsmen;
    int toAsk = 5;

    // State.
    int asked = 0;
    std::optional<GameUtil::Randomizer> _jobRandom;
    std::vector<engine::Ref<Visual::ObjectSequence>> _spawnedItems;
    bool _canClick = true;
    engine::Ref<engine::GameObject> _lastClicked;
    // Wrong objects touched in this question; PutQ empties the list, so each costs at most one
    // life per question.
    std::vector<engine::Ref<engine::GameObject>> _clickedTargets;
    // The job asked now.
    int currentJob = -1;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    std::vector<int> drawJobs();
    void spawnItem(size_t slot, int job);
    Visual::ObjectSequence* itemOf(engine::GameObject* target) const;
    void answeredRight(engine::GameObject& target, Visual::ObjectSequence& item);
    engine::Routine touchesNextFrame();

    // The craftsman's resting place, read once in Start and the end point of each entrance.
    engine::Vector3 craftsmanPlace_{};
};

}  // namespace NuvUtils::Games
