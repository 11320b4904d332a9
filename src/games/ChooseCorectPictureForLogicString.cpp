/*
 * Plays a pattern quiz: a row alternates two kinds of picture, its last one is hidden, and three
 * answers are offered. Start checks the scene, then the coroutine GenerateLogicalString builds
 * row, placeholder and answers in timed steps before it opens input. A right answer slides into
 * the gap and triggers the effect, after which EffectDone may start a fade; OnFadeDone clears the
 * old question at one end of it and builds the next at the other. The hidden picture stays at the
 * front of _spawnedPictures, which drawAnswers and missingKind rely on.
 */
#include "src/games/ChooseCorectPictureForLogicString.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Games {

namespace {
constexpr float kGrow = 0.5f;
constexpr float kStep = 0.25f;
}  // namespace

void ChooseCorectPictureForLogicString::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    _sManager = Sound::SoundManager::getInstance();
    _goodFXSoundclip = goodFXSound;
    _badFXSoundclip = badFXSound;
    if (std::string problem = sceneProblem(); !problem.empty()) {
        failGame(problem);
        return;
    }
    createFade(
        "foreground99", [this] { OnFadeDone(FadeState::VISIBLE); },
        [this] { OnFadeDone(FadeState::INVISIBLE); });
    _fsScreen = fadeScreen;
    _pictureRandom.emplace(_pictureTemplate->children, false);
    StartCoroutine(GenerateLogicalString());
}

int ChooseCorectPictureForLogicString::kindCount() const {
    return _pictureTemplate ? static_cast<int>(_pictureTemplate->children.size()) : 0;
}

std::string ChooseCorectPictureForLogicString::sceneProblem() const {
    // Every row uses up two kinds, and the answers need a third.
    const int needed = std::max(3, 2 * _toAsk);
    // A missing template counts as zero kinds and is rejected here, before Start reads its
    // children. One question needs 3 kinds, four need 8.
    if (kindCount() < needed) {
        return "The logic game needs " + std::to_string(needed) + " picture kinds and has " +
               std::to_string(kindCount());
    }
    auto complete = [](const std::vector<engine::Ref<engine::Transform>>& positions) {
        return std::all_of(positions.begin(), positions.end(),
                           [](const auto& position) { return static_cast<bool>(position); });
    };
    // Two positions are the minimum because drawAnswers reads the first two spawned pictures, one
    // of each kind.
    if (_p1.size() < 2 || _p2.size() < 2 || !complete(_p1) || !complete(_p2)) {
        return "The logic game needs two row layouts of at least two positions";
    }
    if (_answerPositions.size() != 3 || !complete(_answerPositions)) {
        return "The logic game needs three answer positions";
    }
    if (!_missing || _toAsk < 1) {
        return "The logic game needs a placeholder and at least one row to ask";
    }
    return {};
}

// The template is inactive, so each copy has to be switched on. The kind is the index of the child
// to show, and the delay postpones only the growth: the object exists at once.
Visual::ObjectSequence& ChooseCorectPictureForLogicString::spawnPicture(engine::Vector3 position,
                                                                        int kind, float delay) {
    Visual::ObjectSequence& picture = engine::Instantiate(*_pictureTemplate);
    picture.transform().position(position);
    picture.transform().eulerAngles(transform().eulerAngles());
    picture.gameObject().SetActive(true);
    picture.setCurrentChildIndex(kind);
    engine::Tweens::Scale(picture.transform(), 1.0f, kGrow)
        .SetFrom(0.0f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutExpo);
    return picture;
}

engine::Routine ChooseCorectPictureForLogicString::GenerateLogicalString() {
    Clear();
    const int first = _pictureRandom->getRandom(false);
    const int second = _pictureRandom->getRandom(false);
    const bool firstLayout = engine::Random::value() <= 0.5f;
    const auto& layout = firstLayout ? _p1 : _p2;
    _spawnedPictures.clear();
    _spanwedAnswersPictures.clear();
    // Spawns from the last position back, so the picture to hide ends up at the front of the list.
    // With four positions i runs 3, 2, 1, 0 and the kinds are second, first, second, first; the
    // delays of 1, 0.75, 0.5 and 0.25 seconds still make the row grow from its first position.
    for (int i = static_cast<int>(layout.size()) - 1; i >= 0; --i) {
        _spawnedPictures.emplace_back(&spawnPicture(layout[static_cast<size_t>(i)]->position(),
                                                    i % 2 == 0 ? first : second,
                                                    static_cast<float>(i + 1) * kStep));
    }
    _missingPicturePosition = layout.back()->position();
    // Switched off rather than destroyed, because its child index is the right answer that
    // missingKind reads later.
    _spawnedPictures.front()->gameObject().SetActive(false);

    // The pauses equal the longest start delay in a row of four pictures (4 * 0.25 = 1) and of
    // five (5 * 0.25 = 1.25).
    co_await engine::Seconds(firstLayout ? 1.0f : 1.25f);
    engine::Tween placeholder = engine::Tweens::Scale(_missing->transform(), 1.0f, kGrow)
                                    .SetFrom(0.0f)
                                    .SetDelay(0.5f)
                                    .SetEase(engine::Ease::OutExpo);
    co_await placeholder.WaitForCompletion();

    const std::vector<int> answers = drawAnswers();
    for (size_t i = 0; i < _answerPositions.size(); ++i) {
        Visual::ObjectSequence& answer = spawnPicture(_answerPositions[i]->position(), answers[i],
                                                      static_cast<float>(i + 1) * kStep);
        _spanwedAnswersPictures.emplace_back(&answer);
        // The listener goes on the visible child, not on the sequence, which is why
        // OnPictureAnswerClick climbs to the parent.
        if (engine::GameObject* shown = answer.CurrentChild()) {
            listenTouches(*shown, &ChooseCorectPictureForLogicString::OnPictureAnswerClick);
        }
    }
    // Waits 3 * 0.25 = 0.75 seconds, the start delay of the third answer, before clicks are
    // accepted.
    co_await engine::Seconds(static_cast<float>(_answerPositions.size()) * kStep);
    _canClick = true;
}

// Returns the row's two kinds and a third in random order. The third comes from a fresh Randomizer
// with both row kinds blocked, so it may be a kind seen in an earlier row. Sorting by random keys
// does the shuffle: keys 0.7, 0.2 and 0.5 give other, third, hidden.
std::vector<int> ChooseCorectPictureForLogicString::drawAnswers() {
    GameUtil::Randomizer others(_pictureTemplate->children, false);
    const int hidden = static_cast<int>(_spawnedPictures[0]->CurrentChildIndex());
    const int other = static_cast<int>(_spawnedPictures[1]->CurrentChildIndex());
    others.randomRule->addBlock(hidden);
    others.randomRule->addBlock(other);
    std::vector<std::pair<float, int>> keyed = {{engine::Random::value(), hidden},
                                                {engine::Random::value(), other},
                                                {engine::Random::value(), others.getRandom(false)}};
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> answers;
    for (const auto& [key, kind] : keyed) {
        answers.push_back(kind);
    }
    return answers;
}

// -1 stands for no row, or for a row whose hidden picture is gone.
int ChooseCorectPictureForLogicString::missingKind() const {
    return _spawnedPictures.empty() || !_spawnedPictures.front()
               ? -1
               : static_cast<int>(_spawnedPictures.front()->CurrentChildIndex());
}

void ChooseCorectPictureForLogicString::OnPictureAnswerClick(engine::GameObject* target,
                                                             Events::MouseEventType type) {
    if (!countsAsClick(type) || !target) {
        return;
    }
    engine::Transform* root = target->transform().parent();
    auto* picture = root ? root->gameObject().GetComponent<Visual::ObjectSequence>() : nullptr;
    if (!picture) {
        return;
    }
    if (static_cast<int>(picture->CurrentChildIndex()) == missingKind()) {
        answeredRight(*target, *picture);
    } else {
        answeredWrong(*target);
    }
}

void ChooseCorectPictureForLogicString::answeredRight(engine::GameObject& target,
                                                      Visual::ObjectSequence& picture) {
    // Closes input before the picture starts its one-second slide; GenerateLogicalString opens it
    // again for the next question.
    _canClick = false;
    engine::Debug::Log("GOOD!");
    engine::Tweens::Scale(_missing->transform(), 0.0f, kGrow);
    playGoodSound();
    // Raises the picture in the drawing order, so it passes over sprites that had the same order.
    if (auto* sprite = target.GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder += 2;
    }
    engine::Tweens::Move(picture.transform(), _missingPicturePosition, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            playSuccessEffect(_starsFX, {0, 0, 0}, true, [this] { EffectDone(); });
        });
}

void ChooseCorectPictureForLogicString::answeredWrong(engine::GameObject& target) {
    engine::Debug::Log("BAD!");
    if (!loseLife(_lifeHud.get(), "GAME LOST!")) {
        return;
    }
    if (auto* sprite = target.GetComponent<engine::SpriteRenderer>()) {
        sprite->sharedMaterial(_grayScaleMaterial);
    }
    engine::Tweens::Scale(target.transform(), 0.75f, kGrow);
    engine::Tweens::LocalRotateZ(target.transform(),
                                 engine::Random::value() <= 0.5f ? 10.0f : -10.0f, kGrow);
    playBadSound();
    // Detaches the handler, so one wrong picture cannot cost a second life.
    if (auto* events = target.GetComponent<Events::MouseEventSystem>()) {
        events->MouseEvent.remove(this, &ChooseCorectPictureForLogicString::OnPictureAnswerClick);
    }
}

void ChooseCorectPictureForLogicString::EffectDone() {
    if (nextQuestion(_asked, _toAsk, "GAME DONE!")) {
        fadeBetweenQuestions();
    }
}

void ChooseCorectPictureForLogicString::OnFadeDone(FadeState state) {
    if (state == FadeState::VISIBLE) {
        Clear();
    } else if (state == FadeState::INVISIBLE) {
        StartCoroutine(GenerateLogicalString());
    }
}

// Runs from OnFadeDone and again at the start of GenerateLogicalString, where it then finds empty
// lists. The placeholder is scaled to zero, not destroyed, since the same object serves each row.
void ChooseCorectPictureForLogicString::Clear() {
    for (auto* list : {&_spanwedAnswersPictures, &_spawnedPictures}) {
        for (const auto& picture : *list) {
            if (picture) {
                engine::Destroy(&picture->gameObject());
            }
        }
        list->clear();
    }
    if (_missing) {
        _missing->transform().localScale({0, 0, 0});
    }
}

}  // namespace NuvUtils::Games
