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
#include "src/games/Kid.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A row of children under a row of clouds. In a repeating cycle one cloud darkens, it rains
// and lightning strikes; the child under it must have opened its umbrella in time.
class ProtectKidFromRain : public GameFrame {
  public:
    ProtectKidFromRain() = default;
    ProtectKidFromRain(const ProtectKidFromRain&) = default;

    void Start() override;

    void OnKidClick(engine::GameObject* child, Events::MouseEventType type);
    void ShowRain(engine::Transform* rain);
    void TakeLife(Kid& child);
    void EffectDone();

    // The cloud of the running cycle, or -1 before the first.
    int currentCloud() const;

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::Prefab> _starsFX;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::AudioClip> _thunderClip;
    std::shared_ptr<engine::AudioClip> _rainClip;
    int _toAsk = 5;
    engine::Ref<engine::Transform> _rainTransformImpact;
    engine::Ref<engine::Transform> _rainTransformNoImpact;
    engine::Ref<engine::Transform> _lightningTemplate;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    std::vector<engine::Ref<Visual::ObjectSequence>> _clouds;
    engine::Ref<Kid> _kidTemplate;
    float _lightningDelay = 1;

    // State.
    int _asked = 0;
    std::optional<GameUtil::Randomizer> _kidRandom;
    std::optional<GameUtil::Randomizer> _umbrellaRandom;
    std::optional<GameUtil::Randomizer> _lightningCloudRandom;
    std::vector<engine::Ref<Kid>> _spawnedKids;
    engine::Coroutine _cloudLightningRoutine;
    bool _canClick = true;
    bool _lightningActive = false;
    engine::Ref<engine::Transform> _cloud;
    engine::Ref<engine::GameObject> _selectedTarget;
    engine::Ref<engine::GameObject> _lastTarget;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    bool hasEnoughContent();
    void buildRow();
    engine::Routine cloudLightning();
    void strike(Visual::ObjectSequence& cloud, int index);
    void calmDown(Visual::ObjectSequence& cloud);
    void stopCycle();
    float randomWait() const;

    std::shared_ptr<Sound::SoundClip> thunderSound_;
    std::shared_ptr<Sound::SoundClip> rainSound_;
    engine::Ref<engine::GameObject> lightning_;
    // The cycle in which the last right answer was given; one answer counts per cycle.
    int cycle_ = 0;
    int answeredCycle_ = -1;
    bool cycleStopped_ = false;
    bool insideCycle_ = false;
};

}  // namespace NuvUtils::Games
