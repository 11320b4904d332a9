#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/games/AreaDefinition.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A spoken question names an area of a picture; the child touches it. Every area of a picture
// is asked, then the next picture comes, `_toAsk` + 1 pictures in all.
class ClickTheCorrectArea : public GameFrame {
  public:
    ClickTheCorrectArea() = default;
    ClickTheCorrectArea(const ClickTheCorrectArea&) = default;

    void Start() override;

    void LoadDefinition();
    void GetRandomQ();
    // Speaks the current question again (not while it is still being spoken).
    void DoListen(engine::GameObject* target, Events::MouseEventType type);
    void OnTargetClick(engine::GameObject* target, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    engine::Ref<GameUtil::LifeHUD> _lifeHUD;
    std::shared_ptr<engine::Prefab> _goodEffect;
    engine::Ref<Visual::ObjectSequence> _pictureSequence;
    engine::Ref<engine::GameObject> _relistenButton;
    std::vector<AreaDefinition> areaDefinitions;
    int _toAsk = 1;

    // State.
    int _asked = 0;
    std::optional<GameUtil::Randomizer> _definitionRandom;
    std::optional<GameUtil::Randomizer> _questionRandom;
    AreaDefinition _areaDefinition;
    std::vector<engine::Ref<engine::GameObject>> _blockedTargets;
    engine::Ref<engine::GameObject> _lastTarget;
    bool _canClick = true;
    std::vector<engine::Ref<engine::GameObject>> _spawnedBubu;
    std::vector<std::shared_ptr<Sound::SoundClip>> _soundClips;
    std::shared_ptr<Sound::SoundClip> _goodFXSoundclip;
    std::shared_ptr<Sound::SoundClip> _badFXSoundclip;

    // The answer name asked now.
    std::string currentAnswer() const;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    void checkClips();
    void answeredRight(engine::GameObject& area);
    void showMark(engine::GameObject& area);
    void removeMarks();
};

}  // namespace NuvUtils::Games
