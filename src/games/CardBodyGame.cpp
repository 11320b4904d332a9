/*
 * Runs a dress-up quiz: a sentence is spoken, the child sets three carousels on a boy or girl
 * card, and the check button compares the result with the drawn definition. Start verifies the
 * content and creates the random sources before PutQ opens the first question, because PutQ
 * dereferences them. A right answer locks input and plays an effect whose callback, EffectDone,
 * asks nextQuestion whether PutQ should run again. A wrong one leaves the card as it is and is
 * remembered, so that repeating it is not charged.
 */
#include "src/games/CardBodyGame.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

namespace {
constexpr float kShowDelay = 1;
constexpr float kCheckButtonScale = 0.87f;
constexpr float kCheckButtonGrow = 0.5f;

std::string nameOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->name : std::string{};
}
}  // namespace

void CardBodyGame::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    clickSound_ = addEffectSound(_clickFXClip, "arrow");
    if (!hasEnoughContent()) {
        return;
    }
    _boyDefRandom.emplace(_boy, false);
    _girlDefRandom.emplace(_girl, false);
    _genderRandom.emplace(0, 1, true);
    listenTouches(*_boyCheckButton, &CardBodyGame::OnCheckClick);
    listenTouches(*_girlCheckButton, &CardBodyGame::OnCheckClick);
    if (_relistenButton) {
        listenTouches(*_relistenButton, &CardBodyGame::DoRelisten);
    }
    // One index serves both lists because hasEnoughContent has checked that each holds exactly
    // PARTS non-null carousels.
    for (size_t i = 0; i < _boyBodyController.size(); ++i) {
        _boyBodyController[i]->Click.add(this, &CardBodyGame::OnArrowLick);
        _girlBodyController[i]->Click.add(this, &CardBodyGame::OnArrowLick);
    }
    PutQ();
}

bool CardBodyGame::hasEnoughContent() {
    // Each card is drawn once and the genders alternate, so either gender may have to supply
    // the larger half of the cards.
    const int perGender = (toAsk + 1) / 2;
    bool carousels = _boyBodyController.size() == PARTS && _girlBodyController.size() == PARTS;
    for (const auto& list : {&_boyBodyController, &_girlBodyController}) {
        for (const auto& carousel : *list) {
            carousels = carousels && carousel;
        }
    }
    if (!boyParent || !girlParent || !_boyCheckButton || !_girlCheckButton || !carousels) {
        failGame("The card game needs both cards, their check buttons and three carousels each");
        return false;
    }
    // Boy clips occupy indices 0 to 3, so a fifth boy would have index 4 and share the first
    // girl's sentence. With toAsk at 5, perGender is (5 + 1) / 2 = 3 for both genders.
    if (static_cast<int>(_boy.size()) < perGender || static_cast<int>(_girl.size()) < perGender ||
        static_cast<int>(_boy.size()) > GIRL_CLIPS) {
        failGame("The card game needs " + std::to_string(perGender) +
                 " cards of each gender (at most 4 boys) and has " + std::to_string(_boy.size()) +
                 " boys and " + std::to_string(_girl.size()) + " girls");
        return false;
    }
    // The girl block starts at index 4 even when there are fewer boys: 2 girls need 6 clips, the
    // last at index 5.
    if (_clips.size() < GIRL_CLIPS + _girl.size()) {
        failGame("The card game needs " + std::to_string(GIRL_CLIPS + _girl.size()) +
                 " sentence clips and has " + std::to_string(_clips.size()));
        return false;
    }
    return true;
}

void CardBodyGame::PutQ() {
    int gender = _genderRandom->getRandom(false);
    // A repeated gender is flipped, so questions alternate strictly after the first: a draw of 0
    // following 0 becomes 1. The initial lastGender of -1 matches neither, which leaves the first
    // draw as it is.
    if (gender == lastGender) {
        gender = 1 - gender;
    }
    lastGender = gender;
    bool boy = gender == 0;
    int definition = boy ? _boyDefRandom->getRandom(false) : _girlDefRandom->getRandom(false);
    // Converts the definition to a clip index: boy 2 uses clip 2, girl 2 uses clip 2 + 4 = 6.
    soundIndex = boy ? definition : definition + GIRL_CLIPS;
    _selectedBody =
        boy ? _boy[static_cast<size_t>(definition)] : _girl[static_cast<size_t>(definition)];
    showCard(boy);
    engine::Debug::Log(_selectedBody._sentence);
    playSound(sentenceSound());
    // Forgets the previous card's wrong attempt, so the first wrong check on this card always
    // reaches loseLife.
    _oldSelection.reset();
    _canClick = true;
}

void CardBodyGame::showCard(bool boy) {
    engine::GameObject& shown = boy ? *boyParent : *girlParent;
    engine::GameObject& hidden = boy ? *girlParent : *boyParent;
    shown.SetActive(true);
    hidden.SetActive(false);
    for (const auto& carousel : boy ? _boyBodyController : _girlBodyController) {
        carousel->ShowButtons(kShowDelay);
    }
    for (const auto& carousel : boy ? _girlBodyController : _boyBodyController) {
        carousel->HideButtons(0);
    }
    engine::GameObject& button = boy ? *_boyCheckButton : *_girlCheckButton;
    // Stops a growth tween left from an earlier showing; it could otherwise go on writing the
    // scale that is reset to zero below.
    engine::Tweens::Kill(&button.transform());
    button.SetActive(true);
    button.transform().localScale({0, 0, 0});
    engine::Tweens::Scale(button.transform(), kCheckButtonScale, kCheckButtonGrow)
        .SetDelay(kShowDelay);
    (boy ? *_girlCheckButton : *_boyCheckButton).SetActive(false);
}

std::shared_ptr<Sound::SoundClip> CardBodyGame::sentenceSound() const {
    if (soundIndex < 0 || soundIndex >= static_cast<int>(_clips.size()) ||
        !_clips[static_cast<size_t>(soundIndex)]) {
        return nullptr;
    }
    return voiceNamed(_clips[static_cast<size_t>(soundIndex)]->name());
}

void CardBodyGame::DoRelisten(engine::GameObject*, Events::MouseEventType type) {
    if (!countsAsClick(type)) {
        return;
    }
    auto sound = sentenceSound();
    if (sound && !Sound::SoundManager::getInstance()->IsPlaying(sound)) {
        playSound(sound);
    }
}

void CardBodyGame::OnArrowLick() {
    if (_canClick) {
        playSound(clickSound_);
    }
}

// Reads the variant names in carousel order, which must be head, body, feet for the comparison in
// OnCheckClick to line up. A carousel with nothing on show still adds an empty name, so later
// entries keep their positions.
std::vector<std::string> CardBodyGame::selectionOf(bool boy) const {
    std::vector<std::string> names;
    for (const auto& carousel : boy ? _boyBodyController : _girlBodyController) {
        Visual::ObjectSequence* item = carousel ? carousel->TempLastItemSpawned() : nullptr;
        engine::GameObject* variant = item ? item->CurrentChild() : nullptr;
        names.push_back(variant ? variant->name : std::string{});
    }
    return names;
}

void CardBodyGame::OnCheckClick(engine::GameObject* button, Events::MouseEventType type) {
    if (!countsAsClick(type)) {
        return;
    }
    bool boy = button == _boyCheckButton.get();
    std::vector<std::string> right{nameOf(_selectedBody._head), nameOf(_selectedBody._body),
                                   nameOf(_selectedBody._foots)};
    std::vector<std::string> selection = selectionOf(boy);
    if (selection == right) {
        // From here acceptsTouches reports false, until PutQ sets the flag again for the next
        // card.
        _canClick = false;
        const auto& carousels = boy ? _boyBodyController : _girlBodyController;
        for (const auto& carousel : carousels) {
            carousel->HideButtons(0);
        }
        button->SetActive(false);
        playGoodSound();
        engine::Transform* root = carousels.front()->transform().root();
        playSuccessEffect(_starsFX, root->position(), false, [this] { EffectDone(); });
        engine::Debug::Log("Good selection!");
        return;
    }
    // Pressing check again without a change costs nothing: wrong selections A, A, B reach loseLife
    // twice. Only the latest one is kept, so A, B, A reaches it three times.
    if (_oldSelection && *_oldSelection == selection) {
        return;
    }
    _oldSelection = selection;
    if (loseLife(_lifeHud.get())) {
        engine::Debug::Log("Bad selection!");
        playBadSound();
    }
}

void CardBodyGame::EffectDone() {
    if (nextQuestion(asked, toAsk, "END GAME GOOD!")) {
        PutQ();
    }
}

}  // namespace NuvUtils::Games
