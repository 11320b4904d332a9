/*
 * Holds shared voices and streams under one mutex and, on each mix or advance, moves them all on
 * and then drops the finished ones. Locks are taken in a fixed order, the mixer's first and a
 * voice's second. Code that holds a voice's lock must not call into the mixer, or two threads
 * could block each other for good.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

AudioMixer::AudioMixer(int rate) : rate_(rate) {}

void AudioMixer::add(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(mutex_);
    // Compares pointers, so a voice restarted while still held is not mixed twice.
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) {
        voices_.push_back(voice);
    }
}

void AudioMixer::add(const std::shared_ptr<AudioStream>& stream) {
    std::lock_guard lock(mutex_);
    if (std::find(streams_.begin(), streams_.end(), stream) == streams_.end()) {
        streams_.push_back(stream);
    }
}

// Caller holds mutex_. A voice that a source starts again after this check is simply added
// back by the source, since `add` takes the same lock.
void AudioMixer::prune() {
    std::erase_if(voices_, [](const std::shared_ptr<AudioVoice>& v) {
        std::lock_guard voiceLock(v->mutex);
        return !v->active();
    });
    std::erase_if(streams_, [](const std::shared_ptr<AudioStream>& s) { return s->closed(); });
}

void AudioMixer::mix(float* out, int frames) {
    // Cleared first because voices and streams add to the buffer; with nothing playing, the result
    // is silence.
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) {
        std::lock_guard voiceLock(voice->mutex);
        voice->render(out, frames, rate_);
    }
    for (const auto& stream : streams_) {
        stream->render(out, frames);
    }
    // Pruning comes last, so a voice that ends within this block is still heard up to its end.
    prune();
    framesMixed_ += static_cast<uint64_t>(frames);
}

void AudioMixer::advance(double seconds) {
    std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) {
        std::lock_guard voiceLock(voice->mutex);
        voice->advance(seconds);
    }
    for (const auto& stream : streams_) {
        stream->advance(seconds, rate_);
    }
    prune();
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

size_t AudioMixer::streamCount() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

}  // namespace engine
