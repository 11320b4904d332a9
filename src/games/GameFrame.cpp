/*
 * Holds what the games share: sounds, lives, winning and losing, success effects, fades and mouse
 * event components. A game registers its sounds first and reports results through loseLife,
 * nextQuestion or winGame, which call die() with 1 for a win or 0 for a loss once the game is
 * over. Effects and fades answer later through callbacks, so a game continues from those and not
 * from the line after the call.
 */
#include "src/games/GameFrame.h"

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "src/events/ParticleSystemEvent.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

// For content the game cannot run with. It closes touches and loads the interface scene instead of
// going through die(), so no win or loss is reported from here.
void GameFrame::failGame(const std::string& error) {
    engine::Debug::LogError(error, this);
    stopTouches();
    gameIsDead = true;
    Navigator::getInstance().LoadLevel(SceneNames::INTERFACE);
}

void GameFrame::registerSounds(const std::shared_ptr<engine::AudioClip>& goodFX,
                               const std::shared_ptr<engine::AudioClip>& badFX,
                               const std::vector<std::shared_ptr<engine::AudioClip>>& voices) {
    // The reset must come before the sounds are added, or it would affect the ones registered
    // here.
    Sound::SoundManager::reset();
    auto manager = Sound::SoundManager::getInstance();
    goodFXSound = addEffectSound(goodFX, "success");
    badFXSound = addEffectSound(badFX, "failure");
    std::vector<std::shared_ptr<engine::AudioClip>> present;
    for (const auto& clip : voices) {
        // Missing clips are left out, so positions in the voice list may differ from those in the
        // scene's list; voiceNamed searches by name instead.
        if (clip) {
            present.push_back(clip);
        } else {
            engine::Debug::LogWarning("The game has a missing spoken clip", this);
        }
    }
    voiceSounds = manager->addSounds(present, "VOICE");
}

// A missing clip gives a warning and a null sound, which the play methods skip, so the game runs
// on silently.
std::shared_ptr<Sound::SoundClip> GameFrame::addEffectSound(
    const std::shared_ptr<engine::AudioClip>& clip, const std::string& what) {
    if (!clip) {
        engine::Debug::LogWarning("The game has no " + what + " sound", this);
        return nullptr;
    }
    return Sound::SoundManager::getInstance()->addSound(clip, "SFX");
}

void GameFrame::playSound(const std::shared_ptr<Sound::SoundClip>& sound) {
    if (sound) {
        Sound::SoundManager::getInstance()->Play(sound);
    }
}

void GameFrame::playGoodSound() {
    if (goodFXSound) {
        Sound::SoundManager::getInstance()->Play(goodFXSound);
    }
}

void GameFrame::playBadSound() {
    if (badFXSound) {
        Sound::SoundManager::getInstance()->Play(badFXSound);
    }
}

// Returns the first match, or null if no clip has the name; playSound accepts that null.
std::shared_ptr<Sound::SoundClip> GameFrame::voiceNamed(const std::string& name) const {
    for (const auto& sound : voiceSounds) {
        if (sound && sound->Name() == name) {
            return sound;
        }
    }
    return nullptr;
}

// Does not close touches itself, so callers do that beforehand.
void GameFrame::winGame(const std::string& endLog) {
    engine::Debug::Log(endLog);
    die(1);
}

// Counts the finished question in the caller's own counter. With toAsk 3 the calls give true, true
// and then false with the win; with 1 or less the first call already wins.
bool GameFrame::nextQuestion(int& asked, int toAsk, const std::string& endLog) {
    ++asked;
    if (asked < toAsk) {
        return true;
    }
    winGame(endLog);
    return false;
}

bool GameFrame::loseLife(GameUtil::LifeHUD* lifeHUD, const std::string& lostLog) {
    // Without a life display there are no lives to spend, so the first mistake ends the game.
    int left = lifeHUD ? lifeHUD->decreaseLifes() : 0;
    if (left > 0) {
        return true;
    }
    // Touches close before die(), so no further click counts in a lost game.
    stopTouches();
    if (!lostLog.empty()) {
        engine::Debug::Log(lostLog);
    }
    die(0);
    return false;
}

// Shows a copy of the effect and calls done when it reports its end. An effect that is missing or
// cannot report must not stall the game, so done then runs in the next frame.
void GameFrame::playSuccessEffect(const std::shared_ptr<engine::Prefab>& effect,
                                  engine::Vector3 position, bool turned,
                                  std::function<void()> done) {
    if (!effect) {
        // Waiting a frame matters: FruitJoinGame takes the joined pair off its list after this
        // call, and an immediate callback would still find it there.
        StartCoroutine(runNextFrame(std::move(done)));
        return;
    }
    float rotationZ = turned ? transform().eulerAngles().z : 0.0f;
    engine::GameObject& copy = engine::Instantiate(effect->root(), nullptr, position, rotationZ);
    copy.SetActive(true);
    auto* events = copy.GetComponent<Events::ParticleSystemEvent>();
    if (!events) {
        StartCoroutine(runNextFrame(std::move(done)));
        return;
    }
    if (done) {
        events->ParticleSystemDone.add(this, [done](Events::ParticleSystemEvent*) { done(); });
    }
}

// The action is taken by value because the coroutine outlives the call that started it.
engine::Routine GameFrame::runNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) {
        action();
    }
}

// Sets up the fade without starting it. onCovered is the moment to swap content unseen, and
// onUncovered the moment to let the player act again.
void GameFrame::createFade(const std::string& layer, std::function<void()> onCovered,
                           std::function<void()> onUncovered) {
    FadeScreen& screen = FadeScreen::CreateFadeScreen(FadeState::INVISIBLE, layer);
    fadeScreen = &screen;
    screen.FadeEvent.add(this, [onCovered, onUncovered](FadeScreen*, FadeState state) {
        if (state == FadeState::VISIBLE && onCovered) {
            onCovered();
        } else if (state == FadeState::INVISIBLE && onUncovered) {
            onUncovered();
        }
    });
}

void GameFrame::fadeBetweenQuestions() {
    // Without an earlier createFade nothing happens and onCovered is not called, so a game that
    // sets its next question there must create the fade first.
    if (fadeScreen) {
        fadeScreen->FadeInOut(0.7f, 0.5f);
    }
}

void GameFrame::setAlpha(engine::GameObject& object, float alpha) {
    for (auto* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // A fade still running would overwrite the alpha set here.
        engine::Tweens::Kill(renderer);
        renderer->color.a = alpha;
    }
}

void GameFrame::fadeAlpha(engine::GameObject& object, float alpha, float duration) {
    for (auto* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::RenderTweens::Fade(*renderer, alpha, duration);
    }
}

// Reuses the component if the object has one, so several listeners on one object share a single
// event source. It is added on first use, so scene objects need not carry it.
Events::MouseEventSystem& GameFrame::mouseEventsOf(engine::GameObject& target) {
    if (auto* existing = target.GetComponent<Events::MouseEventSystem>()) {
        return *existing;
    }
    return target.AddComponent<Events::MouseEventSystem>();
}

Events::SequenceMouseEvent& GameFrame::sequenceEventsOf(engine::GameObject& target) {
    if (auto* existing = target.GetComponent<Events::SequenceMouseEvent>()) {
        return *existing;
    }
    return target.AddComponent<Events::SequenceMouseEvent>();
}

}  // namespace NuvUtils::Games
