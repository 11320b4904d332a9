#pragma once

#include <cstdint>

namespace NuvUtils::Data {

// How lesson videos are loaded on the phone: played from the packaged content, or first
// extracted into temporary files (the setting MobileVideoLoadMode).
enum class MobileVideoPlaybackMode : int32_t {
    FROM_STREAMING_ASSETS = 0,
    FROM_FILE_SYSTEM = 1,
};

}  // namespace NuvUtils::Data
