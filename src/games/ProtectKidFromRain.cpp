/*
 * Runs a storm over a row of children, who must have their umbrellas open when lightning strikes.
 * A coroutine picks a cloud, closes the umbrellas, darkens the cloud, strikes and calms down, over
 * and over. Clicks arrive between its waits and toggle umbrellas; opening the one under the chosen
 * cloud in time counts as an answer. Child, place and cloud share one index, which links clicks
 * and strikes. `cycle_` limits answers to one per storm, and the game ends when enough are given
 * or the lives run out.
 */
#include "src/games/ProtectKidFromRain.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

namespace {
constexpr float kStrikeTime = 3.25f;
constexpr float kShakeTime = 1;
constexpr float kShakeStrength = 25;
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 20;
constexpr float kFlashStep = 0.25f;
constexpr int kFlashes = 5;
constexpr float kFlashAlpha = 0.5f;
// Child indices within a cloud's sequence, which is why hasEnoughContent asks for at least two
// children per cloud.
constexpr uint32_t kCalmCloud = 0;
constexpr uint32_t kDarkCloud = 1;
const engine::Vector3 kLightningUnderCloud{0, -2, 0};
}  // namespace

void ProtectKidFromRain::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    thunderSound_ = addEffectSound(_thunderClip, "thunder");
    rainSound_ = addEffectSound(_rainClip, "rain");
    if (!hasEnoughContent()) {
        return;
    }
    // The pickers must exist before buildRow draws from them, and the children before the cycle
    // starts, since it closes their umbrellas in its first step.
    _kidRandom.emplace(_kidTemplate->_kidSequence->children, false);
    _umbrellaRandom.emplace(_kidTemplate->_openedUmbrellaSequence->children, false);
    _lightningCloudRandom.emplace(_clouds, false);
    buildRow();
    _cloudLightningRoutine = StartCoroutine(cloudLightning());
}

// Checks what later code uses without asking. The counts must match because one index addresses
// both lists: four places with three clouds fail, as do four places with three looks.
bool ProtectKidFromRain::hasEnoughContent() {
    if (!_kidTemplate || !_kidTemplate->_kidSequence || !_kidTemplate->_openedUmbrellaSequence ||
        !_kidTemplate->_closedUmbrellaSequence) {
        failGame("The storm game needs a child template with its look and both umbrellas");
        return false;
    }
    size_t places = _spawnPoints.size();
    bool placesSet = places > 0;
    for (const auto& place : _spawnPoints) {
        placesSet = placesSet && place;
    }
    bool cloudsSet = _clouds.size() == places;
    for (const auto& cloud : _clouds) {
        cloudsSet = cloudsSet && cloud && cloud->children.size() > kDarkCloud;
    }
    if (!placesSet || !cloudsSet) {
        failGame("The storm game needs one cloud (calm and dark) above each of its " +
                 std::to_string(places) + " places and has " + std::to_string(_clouds.size()));
        return false;
    }
    // Every child gets a look and an umbrella of its own.
    size_t looks = _kidTemplate->_kidSequence->children.size();
    size_t umbrellas = _kidTemplate->_openedUmbrellaSequence->children.size();
    if (looks < places || umbrellas < places) {
        failGame("The storm game needs " + std::to_string(places) +
                 " child looks and umbrella looks and has " + std::to_string(looks) + " and " +
                 std::to_string(umbrellas));
        return false;
    }
    return true;
}

void ProtectKidFromRain::buildRow() {
    for (size_t i = 0; i < _spawnPoints.size(); ++i) {
        Kid& kid = engine::Instantiate(*_kidTemplate);
        kid.gameObject().SetActive(true);
        // The place number doubles as the cloud number, so strike and OnKidClick can tell who
        // stands under the storm.
        kid._kidID = static_cast<int>(i);
        kid._kidSequence->setCurrentChildIndex(_kidRandom->getRandom(false));
        // One number is used for both sequences so that the open and closed umbrella of a child
        // belong together.
        int umbrella = _umbrellaRandom->getRandom(false);
        kid._openedUmbrellaSequence->setCurrentChildIndex(umbrella);
        kid._closedUmbrellaSequence->setCurrentChildIndex(umbrella);
        kid.CloseUmbrella();
        listenTouches(kid.gameObject(), &ProtectKidFromRain::OnKidClick);
        kid.transform().position(_spawnPoints[i]->position());
        _spawnedKids.emplace_back(&kid);
    }
}

// The picker remembers its last draw, so no separate index is stored. Before the first cloud the
// answer is -1, which matches no child because their numbers start at 0.
int ProtectKidFromRain::currentCloud() const {
    return _cloud ? _lightningCloudRandom->randomRule->getLastBlock() : -1;
}

// Drawn twice per storm, before the cloud darkens and before it strikes. With `_lightningDelay` at
// 5 each wait lies between 1 and 5 seconds, so the strike comes 2 to 10 seconds after the cloud
// was chosen.
float ProtectKidFromRain::randomWait() const {
    return engine::Random::Range(1.0f, _lightningDelay);
}

engine::Routine ProtectKidFromRain::cloudLightning() {
    while (!cycleStopped_) {
        // A new number opens the storm to an answer, since `answeredCycle_` still holds an older
        // one.
        ++cycle_;
        // Refilled only when used up, so the picker never has to draw from an empty set.
        if (!_lightningCloudRandom->randomRule->hasNumbersLeft()) {
            _lightningCloudRandom->randomRule->Reset();
        }
        int index = _lightningCloudRandom->getRandom(false);
        Visual::ObjectSequence& cloud = *_clouds[static_cast<size_t>(index)];
        for (const auto& kid : _spawnedKids) {
            if (kid) {
                kid->CloseUmbrella();
            }
        }
        _cloud = &cloud.transform();
        co_await engine::Seconds{randomWait()};

        engine::Tweens::ShakeRotation(cloud.transform(), kShakeTime, kShakeStrength, kShakeVibrato,
                                      kShakeRandomness, true);
        cloud.setCurrentChildIndex(kDarkCloud);
        _canClick = true;
        playSound(rainSound_);
        co_await engine::Seconds{randomWait()};

        // strike can lose the last life and call stopCycle from within this routine. The flag
        // marks that case, and the test after it leaves before the next wait.
        insideCycle_ = true;
        strike(cloud, index);
        insideCycle_ = false;
        if (cycleStopped_) {
            co_return;
        }
        co_await engine::Seconds{kStrikeTime};
        calmDown(cloud);
    }
}

void ProtectKidFromRain::strike(Visual::ObjectSequence& cloud, int index) {
    playSound(thunderSound_);
    // Cleared for each strike, so a child hit in an earlier storm can lose a life again.
    _lastTarget = nullptr;
    // Set before lives are taken and cleared in calmDown: an umbrella opened in between still
    // opens but no longer counts as an answer.
    _lightningActive = true;
    if (_lightningTemplate) {
        // The bolt is made a child of the cloud, so the offset of -2 in y is measured from the
        // cloud wherever it stands.
        engine::GameObject& bolt =
            engine::Instantiate(_lightningTemplate->gameObject(), &cloud.transform());
        bolt.transform().localPosition(kLightningUnderCloud);
        bolt.SetActive(true);
        for (auto* renderer : bolt.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            engine::RenderTweens::Fade(*renderer, kFlashAlpha, kFlashStep)
                .SetLoops(kFlashes, engine::LoopType::Yoyo);
        }
        lightning_ = &bolt;
    }
    for (const auto& kid : _spawnedKids) {
        if (kid && kid->_kidID == index && !kid->_isUmbrellaOpened()) {
            TakeLife(*kid);
        }
    }
}

// Undoes what strike and the answers left on screen, so the next storm starts with a calm cloud,
// no bolt and no rain.
void ProtectKidFromRain::calmDown(Visual::ObjectSequence& cloud) {
    Sound::SoundManager::getInstance()->StopAll();
    _lightningActive = false;
    if (lightning_) {
        engine::Destroy(lightning_.get());
    }
    for (const auto& rain : {_rainTransformImpact, _rainTransformNoImpact}) {
        if (rain) {
            rain->gameObject().SetActive(false);
        }
    }
    cloud.setCurrentChildIndex(kCalmCloud);
}

void ProtectKidFromRain::stopCycle() {
    cycleStopped_ = true;
    // The cycle itself notices the flag when it is the caller; stopping it from inside would
    // end the routine under its own feet.
    if (!insideCycle_ && _cloudLightningRoutine) {
        StopCoroutine(_cloudLightningRoutine);
    }
}

void ProtectKidFromRain::OnKidClick(engine::GameObject* child, Events::MouseEventType type) {
    // The child whose answer is being celebrated ignores clicks, so its umbrella cannot be closed
    // before EffectDone releases it.
    if (!countsAsClick(type) || !child || child == _selectedTarget.get()) {
        return;
    }
    Kid* kid = child->GetComponent<Kid>();
    if (!kid) {
        return;
    }
    if (kid->_isUmbrellaOpened()) {
        kid->CloseUmbrella();
    } else {
        kid->OpenUmbrella();
    }
    bool underStorm = kid->_kidID == currentCloud();
    // The umbrella has already been toggled here; the rest only decides whether it was an answer.
    // If the child under the cloud opens in cycle 5, `answeredCycle_` becomes 5, and closing and
    // opening again in that cycle earns nothing.
    if (!underStorm || _lightningActive || !kid->_isUmbrellaOpened() || answeredCycle_ == cycle_) {
        return;
    }
    answeredCycle_ = cycle_;
    playGoodSound();
    engine::Debug::Log("GOOD!");
    _selectedTarget = child;
    ShowRain(_rainTransformImpact.get());
    playSuccessEffect(_starsFX, child->transform().position(), false, [this] { EffectDone(); });
}

void ProtectKidFromRain::ShowRain(engine::Transform* rain) {
    if (!rain) {
        return;
    }
    rain->gameObject().SetActive(true);
    if (_cloud) {
        engine::Vector3 at = rain->position();
        // Only x follows the cloud, so the rain keeps the height and depth set in the scene: rain
        // at (0, 4, 0) under a cloud at x 3 moves to (3, 4, 0).
        at.x = _cloud->position().x;
        rain->position(at);
    }
}

void ProtectKidFromRain::TakeLife(Kid& child) {
    ShowRain(_rainTransformNoImpact.get());
    if (&child.gameObject() == _lastTarget.get()) {
        return;
    }
    // A false result means the game is over: the cycle stops, and the bad sound and the note of
    // the last target are skipped.
    if (!loseLife(_lifeHud.get(), "GAME LOST!")) {
        stopCycle();
        return;
    }
    _lastTarget = &child.gameObject();
    playBadSound();
    engine::Debug::Log("BAD!");
}

void ProtectKidFromRain::EffectDone() {
    // The success effect may finish after a strike has ended the game; a late answer must not turn
    // that into a win.
    if (gameIsDead) {
        return;
    }
    ++_asked;
    // With `_toAsk` at 3 the third finished effect wins. The cycle is stopped first, so no strike
    // can follow the win.
    if (_asked >= _toAsk) {
        stopCycle();
        winGame("GAME DONE!");
        return;
    }
    _selectedTarget = nullptr;
}

}  // namespace NuvUtils::Games
