/*
 * Runs a quiz in which a picture and a spoken sentence must be matched with the answer showing the
 * right sense. Start checks the content, connects the touches and asks the first question through
 * PutQ, which leaves the chosen sense in _definition and the chosen picture in _tempIndex for
 * PlaySound and OnAnswerClick to read. A right answer closes the touches and plays an effect,
 * whose end calls EffectDone and, while questions remain, PutQ again. ResetScene reopens the
 * touches as the last step of PutQ.
 */
#include "src/games/SensoryOrgansRecognitionGame.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

namespace {
// A picture falls from y 8 to y 2, six units, within one second, and keeps the x and z of its
// source.
constexpr float kDropFrom = 8;
constexpr float kDropTo = 2;
}  // namespace

void SensoryOrgansRecognitionGame::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    size_t senses = _answers.empty() || !_answers[0] ? 0 : _answers[0]->children.size();
    bool enough =
        senses > 0 && _sensoryDefinitions.size() >= senses && static_cast<size_t>(toAsk) <= senses;
    // One index drawn from the pictures later reads all three lists, so sentences and clips may
    // outnumber the pictures but not fall short: 3 pictures with 2 clips fail the check.
    for (size_t s = 0; enough && s < senses; ++s) {
        const auto& definition = _sensoryDefinitions[s];
        enough = !definition._pictures.empty() &&
                 definition._sentences.size() >= definition._pictures.size() &&
                 definition._audioClips.size() >= definition._pictures.size();
    }
    if (!enough) {
        failGame(
            "The senses game needs one answer and one definition with pictures, sentences "
            "and clips per sense, and at most as many questions as senses");
        return;
    }
    _typeRandomnes.emplace(_answers[0]->children, false);
    for (const auto& answer : _answers) {
        if (answer) {
            listenSequenceTouches(answer->gameObject(),
                                  &SensoryOrgansRecognitionGame::OnAnswerClick);
        }
    }
    if (_relistenButton) {
        listenTouches(*_relistenButton, &SensoryOrgansRecognitionGame::DoRelisten);
    }
    PutQ();
}

// The number drawn is a child index of the first answer and also picks the definition, so the
// definitions must stand in the order of those children.
void SensoryOrgansRecognitionGame::PutQ() {
    _definition = _typeRandomnes->getRandom(false);
    const SensoryOrgansDefinition& definition =
        _sensoryDefinitions[static_cast<size_t>(_definition)];
    GameUtil::Randomizer pictures(definition._pictures, false);
    int k = pictures.getRandom(false);
    if (const auto& source = definition._pictures[static_cast<size_t>(k)]) {
        engine::Vector3 place = source->transform().position();
        engine::GameObject& picture =
            engine::Instantiate(*source, nullptr, {place.x, kDropFrom, place.z});
        picture.SetActive(true);
        engine::Tweens::Move(picture.transform(), {place.x, kDropTo, place.z}, 1)
            .SetEase(engine::Ease::OutExpo);
        _spawnedPicture = &picture;
    }
    // PlaySound finds its clip through this index, so it is stored before that call.
    _tempIndex = k;
    engine::Debug::Log("Asking: " + definition._sentences[static_cast<size_t>(k)] + " -> " +
                       definition.typeID);
    PlaySound();
    ResetScene();
}

void SensoryOrgansRecognitionGame::PlaySound() {
    if (_playingSoundClip && _playingSoundClip->isPlaying()) {
        return;
    }
    auto manager = Sound::SoundManager::getInstance();
    manager->CleanUp();
    const auto& clip = _sensoryDefinitions[static_cast<size_t>(_definition)]
                           ._audioClips[static_cast<size_t>(_tempIndex)];
    // A picture without a clip is asked in silence; the sounds before it have already been cleaned
    // up.
    if (!clip) {
        return;
    }
    _playingSoundClip = manager->Play(manager->addSound(clip, "VOICE"));
}

void SensoryOrgansRecognitionGame::DoRelisten(engine::GameObject*, Events::MouseEventType type) {
    if (countsAsClick(type)) {
        PlaySound();
    }
}

void SensoryOrgansRecognitionGame::setMaterial(Visual::ObjectSequence& answer,
                                               const std::shared_ptr<engine::Material>& material) {
    for (auto* renderer :
         answer.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sharedMaterial(material);
    }
}

// Forgets the wrong answers of the last question and takes their gray away, so each of them can
// cost a life anew.
void SensoryOrgansRecognitionGame::ResetScene() {
    _canClick = true;
    _clickedTargets.clear();
    for (const auto& answer : _answers) {
        if (answer) {
            setMaterial(*answer, _defaultMaterial);
        }
    }
}

void SensoryOrgansRecognitionGame::OnAnswerClick(Visual::ObjectSequence* answer,
                                                 Events::MouseEventType type) {
    if (!countsAsClick(type) || !answer) {
        return;
    }
    if (static_cast<int>(answer->CurrentChildIndex()) == _definition) {
        // acceptsTouches returns this flag, which stays down during the effect until ResetScene
        // raises it for the next question.
        _canClick = false;
        engine::Debug::Log("GOOD!");
        playGoodSound();
        engine::Vector3 at{};
        if (_spawnedPicture) {
            for (auto* renderer :
                 _spawnedPicture->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                engine::RenderTweens::Fade(*renderer, 0, 1).SetDelay(0.5f);
            }
            at = _spawnedPicture->transform().position();
        }
        playSuccessEffect(_starsFX, at, true, [this] { EffectDone(); });
        return;
    }
    // A wrong answer costs a life once per question: touching it again returns here, before
    // loseLife.
    bool touchedBefore = std::any_of(_clickedTargets.begin(), _clickedTargets.end(),
                                     [answer](const auto& t) { return t.get() == answer; });
    if (touchedBefore) {
        return;
    }
    _clickedTargets.emplace_back(answer);
    setMaterial(*answer, _grayscaleMaterial);
    if (loseLife(_lifeHud.get())) {
        engine::Debug::Log("BAD.");
        playBadSound();
    }
}

void SensoryOrgansRecognitionGame::EffectDone() {
    if (nextQuestion(asked, toAsk, "END GAME GOOD!")) {
        PutQ();
    }
}

}  // namespace NuvUtils::Games
