#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

// The SDL audio device: SDL's audio thread asks the mixer for stereo float frames.
class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the default output; null with SDL's reason in `error` when none opens.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    AudioDeviceKind kind() const override { return AudioDeviceKind::Sdl; }
    void frame(double) override {}
    // The SDL driver in use ("pulseaudio", "dummy", ...).
    const std::string& driver() const { return driver_; }

  private:
    SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
    static void callback(void* self, uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    uint32_t device_ = 0;
    std::string driver_;
};

}  // namespace engine
