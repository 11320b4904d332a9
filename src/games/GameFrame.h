#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gameutil/LifeHUD.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/shell/FadeScreen.h"
#include "src/sound/SoundClip.h"

namespace engine {
class Prefab;
}

namespace NuvUtils::Games {

// What every mini-game shares: its sounds, its touch targets, its lives, its success effects,
// its fades and its end. A game derives from it, says in acceptsTouches() whether touches count
// now, and ends through die(1) (good) or die(0) (bad).
class GameFrame : public Interface::Mivo_MainGameScript {
  public:
    GameFrame() = default;
    GameFrame(const GameFrame&) = default;

    // A game whose scene content is too thin to play logs why and goes back to the menu.
    void failGame(const std::string& error);

  protected:
    // Whether a touch counts now (the game's own canClick flag).
    virtual bool acceptsTouches() const = 0;
    // Touches stop counting (the game's canClick flag goes false).
    virtual void stopTouches() = 0;

    // A fresh sound manager with the success and failure effects on "SFX" and the spoken clips
    // on "VOICE". Missing clips are left out with a warning.
    void registerSounds(const std::shared_ptr<engine::AudioClip>& goodFX,
                        const std::shared_ptr<engine::AudioClip>& badFX,
                        const std::vector<std::shared_ptr<engine::AudioClip>>& voices = {});
    void playGoodSound();
    void playBadSound();
    // A further effect clip on "SFX" (the game's own extra sounds); null, with a warning naming
    // `what`, when the clip is missing.
    std::shared_ptr<Sound::SoundClip> addEffectSound(const std::shared_ptr<engine::AudioClip>& clip,
                                                     const std::string& what);
    // Plays a registered sound; a missing one is skipped.
    static void playSound(const std::shared_ptr<Sound::SoundClip>& sound);
    // The registered spoken sound of that clip name, or null.
    std::shared_ptr<Sound::SoundClip> voiceNamed(const std::string& name) const;

    // A CLICK that counts: the type is CLICK and touches count now.
    bool countsAsClick(Events::MouseEventType type) const {
        return type == Events::MouseEventType::CLICK && acceptsTouches();
    }
    // Gives a touch target its pointer events (made when missing) and subscribes `handler`.
    template <typename G>
    Events::MouseEventSystem& listenTouches(engine::GameObject& target,
                                            void (G::*handler)(engine::GameObject*,
                                                               Events::MouseEventType)) {
        Events::MouseEventSystem& events = mouseEventsOf(target);
        events.MouseEvent.add(static_cast<G*>(this), handler);
        return events;
    }
    template <typename G>
    Events::SequenceMouseEvent& listenSequenceTouches(engine::GameObject& target,
                                                      void (G::*handler)(Visual::ObjectSequence*,
                                                                         Events::MouseEventType)) {
        Events::SequenceMouseEvent& events = sequenceEventsOf(target);
        events.MouseEvent.add(static_cast<G*>(this), handler);
        return events;
    }

    // The good end: logs `endLog` and ends the game with die(1).
    void winGame(const std::string& endLog);
    // Counts a finished question: true while questions remain, otherwise the good end.
    bool nextQuestion(int& asked, int toAsk, const std::string& endLog);

    // Loses one life: true while lives remain. The last life stops touches, logs
    // `lostLog` when given, and ends the game with die(0).
    bool loseLife(GameUtil::LifeHUD* lifeHUD, const std::string& lostLog = {});

    // Copies the success effect at `position` (turned like the game's object when `turned`);
    // `done` (may be empty: no listener) runs when the effect has finished. Without a template
    // `done` runs on the next frame.
    void playSuccessEffect(const std::shared_ptr<engine::Prefab>& effect, engine::Vector3 position,
                           bool turned, std::function<void()> done);

    // The fade between questions: `onCovered` when the screen is black, `onUncovered` when the
    // fade has finished.
    void createFade(const std::string& layer, std::function<void()> onCovered,
                    std::function<void()> onUncovered);
    // FadeInOut(0.7, 0.5) on the game's fade.
    void fadeBetweenQuestions();

    // Every sprite of the object and its children at opacity `alpha`, at once (ending their
    // fades) or over `duration` seconds.
    static void setAlpha(engine::GameObject& object, float alpha);
    static void fadeAlpha(engine::GameObject& object, float alpha, float duration);

    std::shared_ptr<Sound::SoundClip> goodFXSound;
    std::shared_ptr<Sound::SoundClip> badFXSound;
    std::vector<std::shared_ptr<Sound::SoundClip>> voiceSounds;
    engine::Ref<FadeScreen> fadeScreen;

  private:
    static Events::MouseEventSystem& mouseEventsOf(engine::GameObject& target);
    static Events::SequenceMouseEvent& sequenceEventsOf(engine::GameObject& target);
    engine::Routine runNextFrame(std::function<void()> action);
};

}  // namespace NuvUtils::Games
