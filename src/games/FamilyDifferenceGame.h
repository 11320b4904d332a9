/*
 * Declares a search game that keeps templates and per-question copies apart: the templates supply
 * the families, and the instances are what the child sees and changes. Differences and stars are
 * rebuilt together for each question, while _canClick gates both the touch events and the miss
 * test in Update.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// Two pictures of a family side by side; the child finds every difference on the right one.
// A touch on the right picture beside every difference costs a life.
class FamilyDifferenceGame : public GameFrame {
  public:
    FamilyDifferenceGame() = default;
    FamilyDifferenceGame(const FamilyDifferenceGame&) = default;

    void Start() override;
    void Update() override;

    void PutQ();
    void TakeLife();
    void OnDiffTargetClick(engine::GameObject* difference, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    engine::Ref<engine::GameObject> _starContainer;
    engine::Ref<engine::GameObject> _starTemplate;
    std::shared_ptr<engine::Sprite> _starColored;
    // Both templates need at least this many families.
    int _toAsk = 3;
    engine::Ref<Visual::ObjectSequence> _leftFamilyTemplate;
    engine::Ref<Visual::ObjectSequence> _rightFamilyTemplate;

    // State.
    int _asked = 0;
    std::optional<GameUtil::Randomizer> _familyRandom;
    // Colliders of the current right instance; an inactive object means a found difference.
    std::vector<engine::Ref<engine::Collider2D>> _differenceTargets;
    // The pair on show; placePictures destroys it before making the next.
    engine::Ref<Visual::ObjectSequence> _leftFamilyInstance;
    engine::Ref<Visual::ObjectSequence> _rightFamilyInstance;
    engine::Ref<FadeScreen> _fsScreen;
    bool _canClick = true;
    // One star for each entry of _differenceTargets.
    std::vector<engine::Ref<engine::GameObject>> _stars;
    // The next star to colour, so also the number found: at 2, stars 0 and 1 are done.
    int _coloredStarIndex = 0;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    // Calls failGame and returns false on missing content, so Start must run it before building
    // anything.
    bool hasEnoughContent();
    void placePictures(int family);
    void collectDifferences(int family);
    void colourNextStar();
    bool everyDifferenceFound() const;
};

}  // namespace NuvUtils::Games
