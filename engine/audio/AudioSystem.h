#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// The run's audio output: one mixer and the device that drains it. Made on first use (and
// again after a reset). In runs on the manual clock the silent device is used, so positions
// follow the engine's frames; otherwise the SDL device, falling back to the silent one (with
// a warning) when no sound device opens.
class AudioSystem {
  public:
    // The current run's audio output.
    static AudioSystem& get();
    // True once `get` has made it in this run (lets teardown avoid creating it).
    static bool exists();

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& mixer() { return mixer_; }
    AudioDeviceKind deviceKind() const { return device_->kind(); }
    // Replaces the device; asking for SDL when no device opens keeps the silent one and logs
    // a warning with SDL's reason. Returns the kind now in use.
    AudioDeviceKind useDevice(AudioDeviceKind kind);

  private:
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
