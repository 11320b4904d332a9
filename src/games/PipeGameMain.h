#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "src/games/GameFrame.h"
#include "src/games/PipeLevel.h"
#include "src/gameutil/LifeHUD.h"
#include "src/shell/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// The pipe game: its levels in order, each solved by turning pieces until the right station
// is joined to the end; a route from the wrong station costs a life.
class PipeGameMain : public GameFrame {
  public:
    PipeGameMain() = default;
    PipeGameMain(const PipeGameMain&) = default;

    // Scene.
    std::shared_ptr<engine::Prefab> _starsEffect;
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _clickFXClip;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    // The level templates (inactive objects of the scene), in playing order.
    std::vector<engine::Ref<PipeLevel>> _pipeLevels;

    // State.
    engine::Ref<PipeLevel> _pipeLevel;
    int _currentLevelIndex = 0;
    std::shared_ptr<Sound::SoundClip> _goodFXSoundclip;
    std::shared_ptr<Sound::SoundClip> _badFXSoundclip;
    std::shared_ptr<Sound::SoundClip> _clickFXSoundclip;
    bool canClick = true;
    engine::Ref<FadeScreen> _fsScreen;
    engine::Ref<Visual::ObjectSequence> _bubu;

    void Start() override;

    void ShowLevel();
    void OnPathCheck(bool goodPath, std::vector<engine::Vector3> positions,
                     Visual::ObjectSequence* bubu);
    void OnPipeClick();
    void LevelComplete();
    void EffectDone();
    void OnFade(FadeState state);

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override;

  private:
    // Why the levels cannot be played, or empty.
    std::string levelProblem() const;
    void wrongRoute(Visual::ObjectSequence* bubu);
    void goodRoute(std::vector<engine::Vector3> positions, Visual::ObjectSequence* bubu);
    void showStars();
    static void show(Visual::ObjectSequence* bubu, int child);

    engine::Tween _bubuMove;
    std::vector<engine::Vector3> _bubuPath;
};

}  // namespace NuvUtils::Games
