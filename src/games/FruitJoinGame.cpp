/*
 * Runs the pair joining game. PutQ clears the old fruits, shuffles the places and spawns one whole
 * fruit and one half for each pair of places. OnFruitClick collects two choices and compares their
 * ids; a match goes to join and a mismatch costs a life. Touches stay open while a pair joins, so
 * several pairs can be under way at once. When no spawned fruit is left, EffectDone counts the
 * stage and starts a fade, whose covered moment calls PutQ again.
 */
#include "src/games/FruitJoinGame.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Games {

namespace {
constexpr float kJoinTime = 0.5f;
// Slightly longer than kJoinTime, so the moving fruit arrives before both are destroyed.
constexpr float kJoinedLifetime = 0.55f;
constexpr float kFocusTime = 0.25f;
constexpr float kFocusedAlpha = 0.5f;

bool isHalf(const engine::GameObject& fruit) {
    const std::string suffix = "jumatate";
    // The size test comes first, because a name shorter than the suffix would make the subtraction
    // wrap around.
    return fruit.name.size() >= suffix.size() &&
           fruit.name.compare(fruit.name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

// "apple_1" and "apple_jumatate" both give "apple". Without a "_" find returns npos and the whole
// name is the id.
std::string FruitJoinGame::fruitId(const engine::GameObject& fruit) {
    return fruit.name.substr(0, fruit.name.find('_'));
}

void FruitJoinGame::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    if (!hasEnoughContent()) {
        return;
    }
    // The fruits are replaced while the screen is covered, and touches open only once it is clear
    // again.
    createFade(
        "foreground99", [this] { PutQ(); }, [this] { _canClick = true; });
    _fsScreen = fadeScreen;
    _fruitDefinitionRandomnes.emplace(_fruitDefintion, false);
    // The first stage is set directly, since there are no old fruits to hide behind a fade.
    PutQ();
}

bool FruitJoinGame::hasEnoughContent() {
    size_t places = _wholeFruitPositions.size();
    bool placesSet = places > 0 && _halfFruitPositions.size() == places;
    for (const auto& list : {&_wholeFruitPositions, &_halfFruitPositions}) {
        for (const auto& place : *list) {
            placesSet = placesSet && place;
        }
    }
    if (!placesSet) {
        failGame("The fruit joining game needs as many half places as whole fruit places");
        return false;
    }
    // Every stage takes `places` fruits never used before, and one more may be held back.
    size_t needed = static_cast<size_t>(std::max(_toAsk, 1)) * places + 1;
    // With 3 places and _toAsk 3 this is 3 * 3 + 1 = 10 fruits. A _toAsk of 0 still counts as one
    // stage, because PutQ runs once in any case.
    if (_fruitDefintion.size() < needed) {
        failGame("The fruit joining game needs " + std::to_string(needed) + " fruits and has " +
                 std::to_string(_fruitDefintion.size()));
        return false;
    }
    for (const FruitDefinition& fruit : _fruitDefintion) {
        if (!fruit._wholeFruit || !fruit._halfFruit) {
            failGame("The fruit " + fruit.fruitName + " needs its whole fruit and its half");
            return false;
        }
    }
    return true;
}

// Gives each place a random key and sorts by it. Only the keys are compared, and places with equal
// keys keep their order.
void FruitJoinGame::shufflePositions(std::vector<engine::Ref<engine::Transform>>& positions) {
    std::vector<std::pair<float, engine::Ref<engine::Transform>>> keyed;
    for (const auto& place : positions) {
        keyed.emplace_back(engine::Random::value(), place);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        positions[i] = keyed[i].second;
    }
}

// Called before a stage draws, so a fruit held back during one stage stays out for the rest of
// that stage and can be drawn from the next one on.
void FruitJoinGame::releaseHeldBackFruit() {
    // Released once only: by the next stage the fruit may have been drawn, and releasing it
    // again would let it come back.
    if (_lastBlock == -1 || heldBackReleased_) {
        return;
    }
    _fruitDefinitionRandomnes->randomRule->removeBlock(_lastBlock);
    heldBackReleased_ = true;
}

// Keeps fruits 0 and 1 out of the same stage. The first of them to be drawn blocks the other.
int FruitJoinGame::drawFruit() {
    int fruit = _fruitDefinitionRandomnes->getRandom(false);
    if (_lastBlock == -1 && (fruit == 0 || fruit == 1)) {
        // Flipping the lowest bit gives the partner: 0 becomes 1 and 1 becomes 0. As _lastBlock is
        // never set back to -1, this happens once per game.
        _lastBlock = fruit ^ 1;
        _fruitDefinitionRandomnes->randomRule->addBlock(_lastBlock);
    }
    return fruit;
}

void FruitJoinGame::PutQ() {
    for (const auto& fruit : _spawnedFruits) {
        if (fruit) {
            engine::Destroy(fruit.get());
        }
    }
    _spawnedFruits.clear();
    // The selection is cleared along with the fruits it could point to.
    _firstFruitSelected = nullptr;
    _secondFruitSelected = nullptr;
    stageCounted_ = false;
    // The rows are shuffled separately. Fruit i takes place i in both, so a shared order would
    // keep each half lined up with its whole.
    shufflePositions(_wholeFruitPositions);
    shufflePositions(_halfFruitPositions);
    releaseHeldBackFruit();
    for (size_t i = 0; i < _wholeFruitPositions.size(); ++i) {
        const FruitDefinition& fruit = _fruitDefintion[static_cast<size_t>(drawFruit())];
        spawn(*fruit._wholeFruit, *_wholeFruitPositions[i]);
        spawn(*fruit._halfFruit, *_halfFruitPositions[i]);
    }
}

void FruitJoinGame::spawn(const engine::GameObject& fruitTemplate, const engine::Transform& place) {
    engine::GameObject& copy = engine::Instantiate(fruitTemplate, nullptr, place.position(), 0);
    // Makes the copy visible even if its template is switched off in the scene.
    copy.SetActive(true);
    listenTouches(copy, &FruitJoinGame::OnFruitClick);
    _spawnedFruits.emplace_back(&copy);
}

// Joined fruits leave the list at once but exist a little longer; this lets OnFruitClick ignore
// them during that time.
bool FruitJoinGame::isSpawned(const engine::GameObject* fruit) const {
    return std::any_of(_spawnedFruits.begin(), _spawnedFruits.end(),
                       [fruit](const auto& f) { return f.get() == fruit; });
}

void FruitJoinGame::OnFruitClick(engine::GameObject* fruit, Events::MouseEventType type) {
    if (!countsAsClick(type) || !fruit || !isSpawned(fruit)) {
        return;
    }
    // A second click on the same fruit takes the choice back, so a fruit is never compared with
    // itself.
    if (fruit == _firstFruitSelected.get()) {
        _firstFruitSelected = nullptr;
        Focus(*fruit, false);
        return;
    }
    if (!_firstFruitSelected) {
        _firstFruitSelected = fruit;
        Focus(*fruit, true);
        return;
    }
    _secondFruitSelected = fruit;
    Focus(*fruit, true);
    // The first fruit is kept in a local reference because the selection is cleared before the
    // pair is judged; the next click then starts a new pair either way.
    engine::GameObject& first = *_firstFruitSelected;
    _firstFruitSelected = nullptr;
    _secondFruitSelected = nullptr;
    Focus(first, false);
    Focus(*fruit, false);
    if (fruitId(first) == fruitId(*fruit)) {
        join(first, *fruit);
    } else {
        wrongPair();
    }
}

void FruitJoinGame::join(engine::GameObject& first, engine::GameObject& second) {
    engine::Debug::Log("GOOD!");
    // The whole fruit moves to its half, whichever of the two was clicked first.
    engine::GameObject& whole = isHalf(first) ? second : first;
    engine::GameObject& other = &whole == &first ? second : first;
    engine::Tweens::Move(whole.transform(), other.transform().position(), kJoinTime)
        .SetEase(engine::Ease::Linear);
    playGoodSound();
    playSuccessEffect(_starsFX, first.transform().position(), false, {});
    // Only one of the two effects carries the callback, so each pair calls EffectDone once.
    playSuccessEffect(_starsFX, second.transform().position(), false, [this] { EffectDone(); });
    // Taken off the list now and not when destroyed, since EffectDone reads an empty list as the
    // end of the stage.
    std::erase_if(_spawnedFruits,
                  [&](const auto& f) { return f.get() == &first || f.get() == &second; });
    engine::Destroy(&first, kJoinedLifetime);
    engine::Destroy(&second, kJoinedLifetime);
}

void FruitJoinGame::wrongPair() {
    playBadSound();
    engine::Debug::Log("Bad!");
    if (!loseLife(_lifeHud.get())) {
        // The game is over; touches are left as they were.
        _canClick = true;
    }
}

void FruitJoinGame::Focus(engine::GameObject& fruit, bool on) {
    for (auto* renderer : fruit.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // A quick choice and release would otherwise leave two fades working on the same alpha.
        engine::Tweens::Kill(renderer);
        engine::RenderTweens::Fade(*renderer, on ? kFocusedAlpha : 1.0f, kFocusTime);
    }
}

void FruitJoinGame::EffectDone() {
    // Other pairs are still to be joined, so the stage goes on.
    if (!_spawnedFruits.empty()) {
        _canClick = true;
        return;
    }
    // If the last two pairs overlap, both callbacks find the list empty; without this the stage
    // would count twice.
    if (stageCounted_) {
        return;
    }
    stageCounted_ = true;
    // Touches wait for the next stage: a stage finished while the screen still fades would ask
    // for a fade that cannot start, and the game would never go on.
    _canClick = false;
    if (nextQuestion(_asked, _toAsk, "END GAME GOOD!")) {
        fadeBetweenQuestions();
    }
}

}  // namespace NuvUtils::Games
