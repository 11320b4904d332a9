/*
 * Opens SDL's default output and feeds it from the mixer on SDL's audio thread. Open starts the
 * audio subsystem, opens the device paused and then lets it run; the destructor undoes this in
 * reverse. The mixer is held by reference and must outlive the device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{};
    want.freq = mixer.rate();
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    // SDL keeps this raw pointer. It stays valid when the unique_ptr is moved, since the object
    // itself does not move.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        error = SDL_GetError();
        // Balances the init above. The destructor will not do it again, because device_ is still
        // 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "";
    // SDL opens devices paused, so the callback first runs after this, once all members are set.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        // Closing comes first: no callback runs after it returns.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // A stereo float frame takes 8 bytes, so a request of 8192 bytes is 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    device->mixer_.mix(out, frames);
    // Several loud sources can add up past full scale; clip instead of wrapping.
    for (int i = 0; i < frames * AudioMixer::kChannels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine
