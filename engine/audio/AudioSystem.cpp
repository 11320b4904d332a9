#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::get() {
    return StaticSlot<AudioSystem>::get();
}

bool AudioSystem::exists() {
    return StaticSlot<AudioSystem>::exists();
}

AudioSystem::AudioSystem() : device_(std::make_unique<SilentAudioDevice>(mixer_)) {
    if (!Time::manualClock()) {
        useDevice(AudioDeviceKind::Sdl);
    }
    // The hook goes with the frame hooks at the next reset, as this object does.
    FrameHooks::add(FramePhase::BeginFrame, HookOrder::Audio, [] {
        if (StaticSlot<AudioSystem>::exists()) {
            StaticSlot<AudioSystem>::get().device_->frame(Time::unscaledDeltaTime());
        }
    });
}

// The device goes first: SDL's thread must stop calling into the mixer before it is gone.
AudioSystem::~AudioSystem() {
    device_.reset();
}

AudioDeviceKind AudioSystem::useDevice(AudioDeviceKind kind) {
    if (kind == device_->kind()) {
        return kind;
    }
    if (kind == AudioDeviceKind::Silent) {
        device_ = std::make_unique<SilentAudioDevice>(mixer_);
        return kind;
    }
    std::string error;
    std::unique_ptr<SdlAudioDevice> sdl = SdlAudioDevice::Open(mixer_, error);
    if (!sdl) {
        Debug::LogWarning("No sound device could be opened (" + error +
                          "); sounds play silently on the engine clock");
        return device_->kind();
    }
    device_ = std::move(sdl);
    return AudioDeviceKind::Sdl;
}

}  // namespace engine
