#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct AudioVoice;
class AudioStream;

// Sums every playing voice and stream into the device's stereo float output. The device
// calls `mix` (real time) or `advance` (silent device) on its own schedule; sources add
// their voices when they start. Voices that have ended or stopped are let go.
class AudioMixer {
  public:
    static constexpr int kChannels = 2;

    explicit AudioMixer(int rate = 48000);

    // Output frames per second.
    int rate() const { return rate_; }

    // Keeps a voice or stream in the mix until it ends (adding one twice has no effect).
    void add(const std::shared_ptr<AudioVoice>& voice);
    void add(const std::shared_ptr<AudioStream>& stream);

    // Writes `frames` stereo frames into `out` (overwriting it) and moves every voice on.
    void mix(float* out, int frames);
    // Moves every voice and stream on by `seconds` without producing sound.
    void advance(double seconds);

    // Voices and streams currently held.
    size_t voiceCount() const;
    size_t streamCount() const;
    // Frames produced by `mix` so far (devices and their tests).
    uint64_t framesMixed() const { return framesMixed_.load(); }

  private:
    void prune();

    int rate_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    std::vector<std::shared_ptr<AudioStream>> streams_;
    std::atomic<uint64_t> framesMixed_{0};
};

}  // namespace engine
