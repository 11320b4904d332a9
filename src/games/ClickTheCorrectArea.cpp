/*
 * Runs a spoken search through pictures: Start checks the content and loads a first picture,
 * GetRandomQ draws and speaks one of its answers, and OnTargetClick compares the touched area with
 * it. A right touch goes through answeredRight and its effect to EffectDone, which asks the next
 * answer, loads another picture or wins. Answers and areas are matched by position, and the number
 * last drawn by _questionRandom tells which question is open.
 */
#include "src/games/ClickTheCorrectArea.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

namespace {
// How long a found area's mark stays, fades and lives.
constexpr float kMarkHold = 3.0f;
constexpr float kMarkFade = 0.5f;
// Hold and fade take 3.0 + 0.5 = 3.5 seconds, so a life of 3.6 lets the fade end before the object
// is destroyed.
constexpr float kMarkLife = 3.6f;

bool contains(const std::vector<engine::Ref<engine::GameObject>>& list,
              const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const auto& item) { return item.get() == object; });
}
}  // namespace

void ClickTheCorrectArea::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    _soundClips = voiceSounds;
    _goodFXSoundclip = goodFXSound;
    _badFXSoundclip = badFXSound;
    // One picture more than _toAsk is needed, since EffectDone compares _asked before raising it:
    // with _toAsk 1, the first picture ends at 0 and the second at 1, which wins.
    if (static_cast<int>(areaDefinitions.size()) < _toAsk + 1 || !_pictureSequence) {
        failGame("The area game needs " + std::to_string(_toAsk + 1) + " pictures and has " +
                 std::to_string(areaDefinitions.size()));
        return;
    }
    _definitionRandom.emplace(areaDefinitions, false);
    if (_relistenButton) {
        listenTouches(*_relistenButton, &ClickTheCorrectArea::DoListen);
    }
    checkClips();
    LoadDefinition();
}

// Only logs, so a picture with a missing voice stays in the game; the break leaves one message per
// picture, for its first missing answer.
void ClickTheCorrectArea::checkClips() {
    for (const AreaDefinition& definition : areaDefinitions) {
        for (const std::string& answer : definition._answers) {
            if (!voiceNamed(answer)) {
                engine::Debug::LogError(answer + " sound not found!");
                break;
            }
        }
    }
}

void ClickTheCorrectArea::LoadDefinition() {
    int index = _definitionRandom->getRandom(false);
    _areaDefinition = areaDefinitions[static_cast<size_t>(index)];
    // Unequal lists end the game here, because OnTargetClick takes an area's position as its
    // answer number.
    if (_areaDefinition._answers.empty() ||
        _areaDefinition._answers.size() != _areaDefinition._clickableTargets.size()) {
        failGame("Picture " + _areaDefinition.pictureID + " needs one area per answer");
        return;
    }
    // The same index picks the definition and the picture, so both lists must be in the same
    // order.
    _pictureSequence->setCurrentChildIndex(index);
    _questionRandom.emplace(_areaDefinition._answers, false);
    for (const auto& area : _areaDefinition._clickableTargets) {
        if (area) {
            listenTouches(*area, &ClickTheCorrectArea::OnTargetClick);
        }
    }
    _blockedTargets.clear();
    _spawnedBubu.clear();
    GetRandomQ();
}

// Turns the last drawn number into an answer name; empty before the first picture is loaded.
std::string ClickTheCorrectArea::currentAnswer() const {
    if (!_questionRandom) {
        return {};
    }
    int question = _questionRandom->randomRule->getLastBlock();
    return _areaDefinition._answers.at(static_cast<size_t>(question));
}

// Needs a number left to draw: LoadDefinition calls it with a new, non-empty list, EffectDone
// after hasNumbersLeft.
void ClickTheCorrectArea::GetRandomQ() {
    _questionRandom->getRandom(false);
    engine::Debug::Log("Asking for: " + currentAnswer());
    _canClick = true;
    // Forgetting the last wrong area makes it cost a life again under the new question.
    _lastTarget = {};
    DoListen(nullptr, Events::MouseEventType::CLICK);
}

// The object is ignored, which lets GetRandomQ pass nullptr; an answer without a voice stays
// unspoken.
void ClickTheCorrectArea::DoListen(engine::GameObject*, Events::MouseEventType type) {
    if (!countsAsClick(type)) {
        return;
    }
    auto question = voiceNamed(currentAnswer());
    if (!question) {
        return;
    }
    auto manager = Sound::SoundManager::getInstance();
    if (!manager->IsPlaying(question)) {
        manager->Play(question);
    }
}

void ClickTheCorrectArea::OnTargetClick(engine::GameObject* target, Events::MouseEventType type) {
    if (!countsAsClick(type) || !target || contains(_blockedTargets, target)) {
        return;
    }
    const auto& areas = _areaDefinition._clickableTargets;
    auto found = std::find_if(areas.begin(), areas.end(),
                              [target](const auto& area) { return area.get() == target; });
    if (found == areas.end()) {
        return;
    }
    int index = static_cast<int>(found - areas.begin());
    if (index == _questionRandom->randomRule->getLastBlock()) {
        answeredRight(*target);
        return;
    }
    // Just the latest wrong area is remembered: touching A, A, B, A costs three lives, as the
    // second A alone is free.
    if (_lastTarget.get() == target) {
        return;
    }
    loseLife(_lifeHUD.get());
    playBadSound();
    _lastTarget = target;
}

void ClickTheCorrectArea::answeredRight(engine::GameObject& area) {
    engine::Debug::Log("Good!");
    // Touches stay closed until GetRandomQ opens them after the effect.
    _canClick = false;
    _blockedTargets.emplace_back(&area);
    // Child 0 is hidden before showMark runs, so a mark that is itself child 0 still ends up
    // visible.
    if (area.transform().childCount() > 0) {
        area.transform().GetChild(0)->gameObject().SetActive(false);
    }
    if (auto* events = area.GetComponent<Events::MouseEventSystem>()) {
        events->MouseEvent.remove(this, &ClickTheCorrectArea::OnTargetClick);
    }
    showMark(area);
    playGoodSound();
    playSuccessEffect(_goodEffect, area.transform().position(), true, [this] { EffectDone(); });
}

void ClickTheCorrectArea::showMark(engine::GameObject& area) {
    engine::Transform* mark = area.transform().Find("bubu");
    if (!mark) {
        return;
    }
    engine::GameObject& bubu = mark->gameObject();
    bubu.SetActive(true);
    setAlpha(bubu, 1);
    for (auto* renderer : bubu.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::RenderTweens::Fade(*renderer, 0, kMarkFade).SetDelay(kMarkHold);
    }
    engine::Destroy(&bubu, kMarkLife);
    _spawnedBubu.emplace_back(&bubu);
}

// Takes away marks whose 3.6 seconds are not over when the picture changes; the test skips those
// already gone.
void ClickTheCorrectArea::removeMarks() {
    for (const auto& mark : _spawnedBubu) {
        if (mark) {
            engine::Destroy(mark.get());
        }
    }
    _spawnedBubu.clear();
}

void ClickTheCorrectArea::EffectDone() {
    if (_questionRandom->randomRule->hasNumbersLeft()) {
        GetRandomQ();
        return;
    }
    if (_asked >= _toAsk) {
        winGame("END GAME GOOD!");
        return;
    }
    removeMarks();
    ++_asked;
    LoadDefinition();
}

}  // namespace NuvUtils::Games
