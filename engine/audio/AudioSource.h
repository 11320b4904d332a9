#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioVoice;

// Plays an audio clip from a scene object. Playback runs on the audio device: the source
// only tells the mixer what to play and reads back where it is.
//
// Play starts from the current time (0 after Stop or once the clip has ended) and leaves a
// playing source alone, so moving `time` and calling Play again continues from there.
// Pause keeps the time; UnPause (or Play) continues. A non-looping source stops by itself
// at the clip's end. Switching the component off or destroying it stops the sound.
class AudioSource : public Component {
  public:
    AudioSource();
    // Copies the settings; the copy is stopped at time 0.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // The clip to play; changing it stops the source.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> value);
    // Linear gain from 0 to 1 (clamped), multiplied by the output group's volume.
    float volume() const;
    void volume(float value);
    // Whether playback wraps round at the clip's end.
    bool loop() const;
    void loop(bool value);
    // Play position in seconds; setting clamps to 0..clip length.
    float time() const;
    void time(float seconds);
    // The output group, or null for none.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts playing when the component is switched on (scene sources).
    bool playOnAwake = true;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool isPlaying() const;
    // Paused at its current time.
    bool isPaused() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<AudioVoice> voice_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
};

}  // namespace engine
