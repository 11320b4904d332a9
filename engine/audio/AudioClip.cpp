/*
 * Builds clips whose sample buffer always holds a whole number of frames, and refuses bad channel
 * counts or rates by throwing.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> pcm)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), pcm_(std::move(pcm)) {
    if (channels_ < 1 || channels_ > 2) {
        throw std::invalid_argument("an audio clip has one or two channels");
    }
    if (frequency_ <= 0) {
        throw std::invalid_argument("an audio clip needs a positive frequency");
    }
    // Division rounds down and the resize drops an incomplete last frame: 5 samples in stereo give
    // 2 frames and keep 4 samples. The channel check above must come first, or this could divide
    // by zero.
    frames_ = static_cast<long>(pcm_.size() / static_cast<size_t>(channels_));
    pcm_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> pcm) {
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frames_) / frequency_);
}

}  // namespace engine
