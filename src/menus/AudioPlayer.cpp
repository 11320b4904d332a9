/*
 * Plays one song with play, pause, stop, volume and seek controls. A shared index chooses the
 * song; Start loads it, registers it with the sound manager as mainClip and plays it. The sound
 * pointer carries the state: it is set while a song plays or is paused, and empty after a stop or
 * the song's end. Update reads it to move the seek bar, or to reset the bar and show the play
 * button.
 */
#include "src/menus/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundManager.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Interface {

namespace {

struct State {
    // Counts from 1, so the default names Songs/cap1; the image children count from 0, hence the
    // subtraction in Start.
    int32_t globalIndex = 1;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

void setShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

}  // namespace

int32_t AudioPlayer::globalIndex() {
    return state().globalIndex;
}

void AudioPlayer::globalIndex(int32_t value) {
    state().globalIndex = value;
}

std::string AudioPlayer::SongResource(int32_t index) {
    return "Songs/cap" + std::to_string(index);
}

void AudioPlayer::Start() {
    sManager = Sound::SoundManager::getInstance();
    if (image) {
        image->setCurrentChildIndex(static_cast<int>(globalIndex() - 1));
    }
    loadSong();
    if (mainClip) {
        Play();
    }
    // Wired after the first Play, so the stored volume is put on the slider before doVolumeChange
    // listens. A missing song does not prevent the wiring, so the back button still works.
    wireControls();
}

void AudioPlayer::loadSong() {
    loadedPath_ = SongResource(globalIndex());
    rAudio = engine::Resources::TryLoad<engine::AudioClip>(loadedPath_);
    if (!rAudio) {
        engine::Debug::LogError("The song " + loadedPath_ + " is not in the product's resources");
        return;
    }
    mainClip = sManager->addSound(rAudio, Sound::SoundManager::VOICE);
    if (seekBar) {
        // The bar runs up to the clip's length, so its value serves directly as a playing
        // position.
        seekBar->maxValue(rAudio->length());
    }
}

void AudioPlayer::wireControls() {
    if (volume) {
        volume->onValueChanged.add(this, &AudioPlayer::doVolumeChange);
    }
    if (playButton) {
        playButton->onClick.add(this, &AudioPlayer::Play);
    }
    if (pauseButton) {
        pauseButton->onClick.add(this, &AudioPlayer::Pause);
    }
    if (stopButton) {
        stopButton->onClick.add(this, &AudioPlayer::Stop);
    }
    if (backBtn) {
        GetOrAddMouseEvents(*backBtn).MouseEvent.add(this, &AudioPlayer::goBack);
    }
}

void AudioPlayer::Play() {
    // A sound still held, such as a paused one, is played on; a new one is requested only after a
    // stop or the song's end.
    if (sound) {
        sound->Play();
    } else if (mainClip) {
        sound = sManager->Play(mainClip);
        if (!sound) {
            return;
        }
        Data::ISettings* settings = Data::SettingsFactory::Settings();
        float stored = settings ? settings->MovieVolume() : 1.0f;
        if (volume) {
            volume->maxValue(1);
            volume->value(stored);
        }
        sound->ActualVolume(stored);
        sound->SoundComplete.add(this, [this](const std::shared_ptr<Sound::AudibleSound>& done) {
            // Ignores the end of an earlier sound, which would otherwise clear the one now
            // playing.
            if (done == sound) {
                songComplete();
            }
        });
    }
    showPlay(false);
}

void AudioPlayer::Pause() {
    showPlay(true);
    if (sound) {
        sound->Pause(false);
    }
}

void AudioPlayer::Stop() {
    if (sound) {
        sound->Stop();
        // Dropping the sound makes the next Play request a new one, whereas Pause keeps it.
        sound = nullptr;
    }
    showPlay(true);
}

void AudioPlayer::songComplete() {
    sound = nullptr;
    showPlay(true);
}

void AudioPlayer::doVolumeChange(float v) {
    if (sound) {
        sound->ActualVolume(v);
    }
    // Saved even when nothing plays, so the next new sound starts at this volume.
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) {
        settings->MovieVolume(v);
    }
}

void AudioPlayer::goBack(engine::GameObject*, Events::MouseEventType) {
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::CAPITOL, ""));
}

void AudioPlayer::Update() {
    if (!sound) {
        seeking = false;
        if (seekBar) {
            seekBar->SetValueWithoutNotify(0);
        }
        showPlay(true);
        return;
    }
    // A press on the seek bar counts before the bar follows the song, so that the place the
    // user pressed is not overwritten in the frame of the press.
    followSeekBar();
    if (!seeking && seekBar) {
        seekBar->SetValueWithoutNotify(sound->Position());
    }
}

// Needs a sound, which Update has checked before calling.
void AudioPlayer::followSeekBar() {
    if (!seekBar) {
        return;
    }
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    bool seekBarSelected = events && events->currentSelectedGameObject() == &seekBar->gameObject();
    if (engine::Input::GetMouseButtonDown(0) && seekBarSelected) {
        engine::Debug::Log("should start seeking!");
        seeking = true;
    }
    // Tests seeking and not the selection, so a release away from the bar still ends the seek.
    if (engine::Input::GetMouseButtonUp(0) && seeking) {
        engine::Debug::Log("should stop seeking!");
        seeking = false;
        sound->Position(seekBar->value());
        // A visible pause button means the song is playing; a paused song takes the new position
        // and stays paused.
        if (pauseShown()) {
            // Played again so that the song's end is timed from the new place.
            Play();
        }
    }
}

void AudioPlayer::OnDestroy() {
    if (rAudio) {
        rAudio = nullptr;
        // Uses the path kept from loading, because globalIndex may have changed since then.
        engine::Resources::Unload(loadedPath_);
    }
}

void AudioPlayer::showPlay(bool playShown) {
    setShown(playButton, playShown);
    setShown(pauseButton, !playShown);
}

bool AudioPlayer::pauseShown() const {
    return pauseButton && pauseButton->gameObject().activeSelf();
}

}  // namespace NuvUtils::Interface
