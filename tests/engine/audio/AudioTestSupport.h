#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audiotest {

// Folder of the media files made for the tests at build time.
inline std::string fixture(const std::string& name) {
    return std::string(NUV_MEDIA_FIXTURES) + "/" + name;
}

// A clip whose every sample is `value`: mixing it shows the gain applied.
inline std::shared_ptr<AudioClip> constantClip(float value, float seconds, int channels = 1,
                                               int rate = 48000) {
    auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
    return AudioClip::Create("constant", channels, rate,
                             std::vector<float>(frames * static_cast<size_t>(channels), value));
}

}  // namespace engine::audiotest
