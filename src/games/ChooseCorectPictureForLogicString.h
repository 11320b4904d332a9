#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/shell/FadeScreen.h"
#include "src/sound/SoundManager.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A row of pictures alternates two kinds; its last picture is hidden. The child picks the
// missing one among three answers: the row's two kinds and one other.
class ChooseCorectPictureForLogicString : public GameFrame {
  public:
    ChooseCorectPictureForLogicString() = default;
    ChooseCorectPictureForLogicString(const ChooseCorectPictureForLogicString&) = default;

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    std::shared_ptr<engine::Material> _grayScaleMaterial;
    int _toAsk = 1;
    std::vector<engine::Ref<engine::Transform>> _p1;
    std::vector<engine::Ref<engine::Transform>> _p2;
    std::vector<engine::Ref<engine::Transform>> _answerPositions;
    engine::Ref<engine::GameObject> _missing;
    // An inactive object of the scene; each of its looks is one picture kind.
    engine::Ref<Visual::ObjectSequence> _pictureTemplate;

    // State.
    int _asked = 0;
    std::optional<GameUtil::Randomizer> _pictureRandom;
    std::vector<engine::Ref<Visual::ObjectSequence>> _spawnedPictures;
    std::vector<engine::Ref<Visual::ObjectSequence>> _spanwedAnswersPictures;
    engine::Vector3 _missingPicturePosition;
    bool _canClick = false;
    std::shared_ptr<Sound::SoundManager> _sManager;
    std::shared_ptr<Sound::SoundClip> _goodFXSoundclip;
    std::shared_ptr<Sound::SoundClip> _badFXSoundclip;
    engine::Ref<FadeScreen> _fsScreen;

    void Start() override;

    engine::Routine GenerateLogicalString();
    void Clear();
    void OnPictureAnswerClick(engine::GameObject* target, Events::MouseEventType type);
    void EffectDone();
    void OnFadeDone(FadeState state);

    // The kind of the hidden picture: the right answer.
    int missingKind() const;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    // Why the scene cannot be played, or empty.
    std::string sceneProblem() const;
    int kindCount() const;
    Visual::ObjectSequence& spawnPicture(engine::Vector3 position, int kind, float delay);
    std::vector<int> drawAnswers();
    void answeredRight(engine::GameObject& target, Visual::ObjectSequence& picture);
    void answeredWrong(engine::GameObject& target);
};

}  // namespace NuvUtils::Games
