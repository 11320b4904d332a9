/*
 * Turns a video error code into a constant string for messages; a value outside the listed codes
 * leaves the switch and gives "Unknown".
 */
#include "engine/video/VideoError.h"

namespace engine {

const char* VideoErrorCodeName(VideoErrorCode code) {
    switch (code) {
        case VideoErrorCode::None:
            return "None";
        case VideoErrorCode::FileNotFound:
            return "FileNotFound";
        case VideoErrorCode::LoadFailed:
            return "LoadFailed";
        case VideoErrorCode::DecodeFailed:
            return "DecodeFailed";
        case VideoErrorCode::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

}  // namespace engine
