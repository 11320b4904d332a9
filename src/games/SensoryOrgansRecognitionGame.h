/*
 * Holds the scene settings of the senses quiz and the state of its running question. The settings
 * must be filled before Start, which builds the randomizer from the first answer's children. PutQ
 * then renews the question state, and the touch handlers compare against it.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "src/games/GameFrame.h"
#include "src/games/SensoryOrgansDefinition.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/sound/AudibleSound.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A picture drops in and a sentence is spoken about it; the child touches the sense it is
// about.
class SensoryOrgansRecognitionGame : public GameFrame {
  public:
    SensoryOrgansRecognitionGame() = default;
    SensoryOrgansRecognitionGame(const SensoryOrgansRecognitionGame&) = default;

    void Start() override;

    void PutQ();
    // Speaks the current sentence unless it is still being spoken.
    void PlaySound();
    void DoRelisten(engine::GameObject* target, Events::MouseEventType type);
    void ResetScene();
    void OnAnswerClick(Visual::ObjectSequence* answer, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    // Indexed like the children of the first answer, with at least one entry for each child.
    std::vector<SensoryOrgansDefinition> _sensoryDefinitions;
    engine::Ref<engine::GameObject> _relistenButton;
    std::vector<engine::Ref<Visual::ObjectSequence>> _answers;
    std::shared_ptr<engine::Material> _grayscaleMaterial;
    std::shared_ptr<engine::Material> _defaultMaterial;
    // May not exceed the number of children of the first answer, or Start fails the game.
    int toAsk = 4;

    // State.
    int asked = 0;
    // Filled by Start once the content has passed its check; PutQ needs it.
    std::optional<GameUtil::Randomizer> _typeRandomnes;
    // Wrong answers that have already been charged in this question.
    std::vector<engine::Ref<Visual::ObjectSequence>> _clickedTargets;
    bool _canClick = true;
    // Indexes both _sensoryDefinitions and the children of an answer; -1 before the first
    // question.
    int _definition = -1;
    engine::Ref<engine::GameObject> _spawnedPicture;
    // The place of picture, sentence and clip within the current definition.
    int _tempIndex = -1;
    std::shared_ptr<Sound::AudibleSound> _playingSoundClip;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    static void setMaterial(Visual::ObjectSequence& answer,
                            const std::shared_ptr<engine::Material>& material);
};

}  // namespace NuvUtils::Games
