#pragma once

namespace engine {

// Which device turns the mix into sound.
enum class AudioDeviceKind {
    Silent,  // no sound; playback positions follow the engine clock (headless runs, tests)
    Sdl,     // the SDL audio device, mixing in real time on SDL's audio thread
};

// Name of a device kind for messages: "silent", "SDL".
const char* AudioDeviceKindName(AudioDeviceKind kind);

// Drives the mixer: either from SDL's audio thread or, for the silent device, from the frame.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual AudioDeviceKind kind() const = 0;
    // Called once per frame with the frame's unscaled length in seconds.
    virtual void frame(double unscaledSeconds) = 0;
};

}  // namespace engine
