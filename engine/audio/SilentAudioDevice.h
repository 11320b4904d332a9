#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

// Plays nothing: every frame it moves the mixer on by the frame's unscaled time, so sources
// start, advance and end exactly as the engine clock says (the harness's manual clock).
// Unscaled time, because a sound card does not slow down with the game's time scale.
class SilentAudioDevice : public AudioDevice {
  public:
    explicit SilentAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
    AudioDeviceKind kind() const override { return AudioDeviceKind::Silent; }
    void frame(double unscaledSeconds) override;

  private:
    AudioMixer& mixer_;
};

}  // namespace engine
