#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui
namespace NuvUtils::Sound {
class AudibleSound;
class SoundClip;
class SoundManager;
}  // namespace NuvUtils::Sound
namespace NuvUtils::Visual {
class ObjectSequence;
}

namespace NuvUtils::Interface {

// The song scene: plays one packaged song on the "VOICE" layer with its picture, play, pause
// and stop, a volume slider (the movie volume setting) and a seek bar; back opens the chapter
// screen.
class AudioPlayer : public engine::Component {
  public:
    AudioPlayer() = default;
    AudioPlayer(const AudioPlayer&) = default;

    // Number of the song and of its picture, from 1.
    static int32_t globalIndex();
    static void globalIndex(int32_t value);
    // Resource path of song `index` ("Songs/cap1").
    static std::string SongResource(int32_t index);

    engine::Ref<engine::GameObject> backBtn;
    // The song's picture: child globalIndex - 1 is shown.
    engine::Ref<Visual::ObjectSequence> image;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> stopButton;
    engine::Ref<engine::ui::Button> pauseButton;
    // Play position in seconds.
    engine::Ref<engine::ui::Slider> seekBar;
    // Song volume, 0..1.
    engine::Ref<engine::ui::Slider> volume;
    // The user drags the seek bar.
    bool seeking = false;
    std::shared_ptr<Sound::SoundManager> sManager;
    std::shared_ptr<Sound::SoundClip> mainClip;
    // The song under way, or none.
    std::shared_ptr<Sound::AudibleSound> sound;
    std::shared_ptr<engine::AudioClip> rAudio;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Resumes the song under way, or starts it from the beginning at the stored movie volume.
    void Play();
    // Pauses, keeping the song's place.
    void Pause();
    // Stops and forgets the song.
    void Stop();
    // Sets the song's volume and stores it as the movie volume.
    void doVolumeChange(float v);
    // Any pointer event on the back button opens the chapter screen.
    void goBack(engine::GameObject* target, Events::MouseEventType type);

  private:
    void loadSong();
    void wireControls();
    void songComplete();
    void showPlay(bool playShown);
    bool pauseShown() const;
    void followSeekBar();

    std::string loadedPath_;
};

}  // namespace NuvUtils::Interface
