#pragma once

#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// What the mixer knows of one audio source: the clip, where playback is and how loud. The
// source (main thread) and the device (its own thread) share it under `mutex`.
struct AudioVoice {
    std::mutex mutex;
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> group;
    double cursor = 0;  // frames into the clip, fractional while resampling
    float volume = 1;
    bool loop = false;
    bool playing = false;  // started and not stopped or ended (paused voices count)
    bool paused = false;

    // Adds `frames` stereo frames at `rate` into `out` and moves on; ends the voice at the
    // clip's end unless it loops. Caller holds `mutex`.
    void render(float* out, int frames, int rate);
    // Moves on by `seconds` without sound (the silent device). Caller holds `mutex`.
    void advance(double seconds);
    // True while the mixer must keep the voice. Caller holds `mutex`.
    bool active() const { return playing; }

  private:
    void finish();
};

}  // namespace engine
