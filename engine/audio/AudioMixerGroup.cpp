/*
 * Stores the gain clamped to 0 to 1, so 1.5 becomes 1; relaxed ordering is enough because no other
 * data depends on seeing the new value.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, float volume)
    : name_(std::move(name)), volume_(std::clamp(volume, 0.0f, 1.0f)) {}

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Create(std::string name, float volume) {
    return std::make_shared<AudioMixerGroup>(std::move(name), volume);
}

void AudioMixerGroup::volume(float value) {
    volume_.store(std::clamp(value, 0.0f, 1.0f), std::memory_order_relaxed);
}

}  // namespace engine
