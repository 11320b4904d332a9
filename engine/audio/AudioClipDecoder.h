#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a whole sound file (WAV, OGG, MP3 and anything else FFmpeg knows) into an AudioClip.
// The clip keeps the file's rate; files with more than two channels are mixed down to stereo.
class AudioClipDecoder {
  public:
    // The clip, or null with FFmpeg's reason in `error`. The clip is named `name`.
    static std::shared_ptr<AudioClip> Decode(const std::string& path, const std::string& name,
                                             std::string& error);
};

}  // namespace engine
