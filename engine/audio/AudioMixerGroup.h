#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

// An output group of audio sources: its volume multiplies the volume of every source routed
// to it. Groups are shared assets (loaded from a ".mixer" resource or made in code); the
// mixing thread reads the volume, so it is atomic.
class AudioMixerGroup {
  public:
    explicit AudioMixerGroup(std::string name, float volume = 1);

    static std::shared_ptr<AudioMixerGroup> Create(std::string name, float volume = 1);

    const std::string& name() const { return name_; }
    // Linear gain from 0 to 1; values outside are clamped.
    float volume() const { return volume_.load(std::memory_order_relaxed); }
    void volume(float value);

  private:
    std::string name_;
    std::atomic<float> volume_;
};

}  // namespace engine
