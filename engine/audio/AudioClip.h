#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound data held in memory: interleaved 32-bit float samples at the clip's own rate, one
// or two channels. Clips are shared (a loaded resource, the sources that play it) and never
// change once made, so the mixing thread reads them without locks.
class AudioClip {
  public:
    // `pcm` holds `channels` interleaved samples per frame.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> pcm);

    // Builds a clip from samples (tests, generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> pcm);

    // The asset's name (the file name without folder and extension).
    const std::string& name() const { return name_; }
    // Length in seconds.
    float length() const;
    // Channels per frame (1 or 2).
    int channels() const { return channels_; }
    // Frames per second.
    int frequency() const { return frequency_; }
    // Number of frames (samples per channel).
    long samples() const { return frames_; }
    // Interleaved samples, `samples() * channels()` values.
    const std::vector<float>& data() const { return pcm_; }

  private:
    std::string name_;
    int channels_;
    int frequency_;
    long frames_;
    std::vector<float> pcm_;
};

}  // namespace engine
