/*
 * Maps a device kind to fixed text for messages, with a fallback for values outside the enum.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {

const char* AudioDeviceKindName(AudioDeviceKind kind) {
    switch (kind) {
        case AudioDeviceKind::Silent:
            return "silent";
        case AudioDeviceKind::Sdl:
            return "SDL";
    }
    return "unknown";
}

}  // namespace engine
