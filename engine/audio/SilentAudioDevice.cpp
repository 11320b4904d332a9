/*
 * Passes each frame's elapsed time to the mixer, ignoring zero and negative steps.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void SilentAudioDevice::frame(double unscaledSeconds) {
    if (unscaledSeconds > 0) {
        mixer_.advance(unscaledSeconds);
    }
}

}  // namespace engine
