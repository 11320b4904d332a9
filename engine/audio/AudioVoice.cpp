/*
 * Moves a voice's cursor through its clip, either while resampling into an output buffer or by
 * elapsed time alone. Both paths skip stopped and paused voices, wrap the cursor when looping, and
 * otherwise end in finish, which rewinds to 0 and makes active() false.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace engine {

void AudioVoice::finish() {
    playing = false;
    paused = false;
    cursor = 0;
}

void AudioVoice::render(float* out, int frames, int rate) {
    if (!playing || paused) {
        return;
    }
    if (!clip || clip->samples() == 0) {
        finish();
        return;
    }
    const float* pcm = clip->data().data();
    const long count = clip->samples();
    const int channels = clip->channels();
    // Clip frames per output frame: a 22050 Hz clip at rate 44100 steps by 0.5, so cursor 2.5
    // blends frames 2 and 3 equally.
    const double step = static_cast<double>(clip->frequency()) / rate;
    const float gain = volume * (group ? group->volume() : 1.0f);
    for (int i = 0; i < frames; ++i) {
        if (cursor >= static_cast<double>(count)) {
            if (!loop) {
                finish();
                return;
            }
            // fmod keeps the overshoot, so the loop stays in time: 101.5 in a 100-frame clip
            // becomes 1.5.
            cursor = std::fmod(cursor, static_cast<double>(count));
        }
        long at = static_cast<long>(cursor);
        float frac = static_cast<float>(cursor - static_cast<double>(at));
        // The last frame has no successor: a loop blends it into frame 0, a one-shot into itself,
        // which avoids reading past the data.
        long next = at + 1 < count ? at + 1 : (loop ? 0 : at);
        const float* a = pcm + at * channels;
        const float* b = pcm + next * channels;
        float left = a[0] + (b[0] - a[0]) * frac;
        float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        cursor += step;
    }
    // Ends the voice in the block that used up the clip, not at the start of the next one.
    if (!loop && cursor >= static_cast<double>(count)) {
        finish();
    }
}

void AudioVoice::advance(double seconds) {
    if (!playing || paused) {
        return;
    }
    if (!clip || clip->samples() == 0) {
        finish();
        return;
    }
    const double count = static_cast<double>(clip->samples());
    cursor += seconds * clip->frequency();
    if (cursor >= count) {
        if (loop) {
            cursor = std::fmod(cursor, count);
        } else {
            finish();
        }
    }
}

}  // namespace engine
