/*
 * Holds the content and state of a card-dressing quiz whose questions alternate between a boy and
 * a girl card. The scene fields have to be set before Start, which checks them; PutQ then sets the
 * per-question state that the touch handlers read. The base class sees _canClick through
 * acceptsTouches and clears it through stopTouches.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/games/Body.h"
#include "src/games/BodyPartController.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"

namespace NuvUtils::Games {

// A spoken sentence describes a boy or a girl; the child dresses the card on its three
// carousels (head, body, feet) and presses the card's check button.
class CardBodyGame : public GameFrame {
  public:
    CardBodyGame() = default;
    CardBodyGame(const CardBodyGame&) = default;

    void Start() override;

    void PutQ();
    void DoRelisten(engine::GameObject* target, Events::MouseEventType type);
    void OnCheckClick(engine::GameObject* button, Events::MouseEventType type);
    void OnArrowLick();
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::Prefab> _starsFX;
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::AudioClip> _clickFXClip;
    engine::Ref<engine::GameObject> boyParent;
    engine::Ref<engine::GameObject> girlParent;
    // Order matters: entry i of _boy is spoken by clip i, and entry i of _girl by clip i +
    // GIRL_CLIPS.
    std::vector<Body> _boy;
    std::vector<Body> _girl;
    std::vector<engine::Ref<BodyPartController>> _boyBodyController;
    std::vector<engine::Ref<BodyPartController>> _girlBodyController;
    engine::Ref<engine::GameObject> _boyCheckButton;
    engine::Ref<engine::GameObject> _girlCheckButton;
    engine::Ref<engine::GameObject> _relistenButton;
    int toAsk = 4;

    // State.
    int asked = 0;
    // 0 is a boy and 1 a girl; -1 holds before the first question.
    int lastGender = -1;
    // Empty until Start has accepted the content, so PutQ must not run earlier.
    std::optional<GameUtil::Randomizer> _boyDefRandom;
    std::optional<GameUtil::Randomizer> _girlDefRandom;
    std::optional<GameUtil::Randomizer> _genderRandom;
    Body _selectedBody;
    int soundIndex = 0;
    bool _canClick = true;
    // The last wrong selection on the current card, or empty if there has been none; repeating it
    // costs no life.
    std::optional<std::vector<std::string>> _oldSelection;

    // The first clip of the girl sentences.
    static constexpr int GIRL_CLIPS = 4;
    static constexpr int PARTS = 3;

  protected:
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    bool hasEnoughContent();
    void showCard(bool boy);
    std::vector<std::string> selectionOf(bool boy) const;
    std::shared_ptr<Sound::SoundClip> sentenceSound() const;

    std::shared_ptr<Sound::SoundClip> clickSound_;
};

}  // namespace NuvUtils::Games
