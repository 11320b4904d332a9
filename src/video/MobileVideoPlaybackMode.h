#pragma once

#include <cstdint>

namespace NuvUtils::Video {

// Where the player reads packaged videos from (the setting MobileVideoLoadMode).
enum class MobileVideoPlaybackMode : int32_t {
    // Straight from the packaged streaming-assets folder.
    FROM_STREAMING_ASSETS = 0,
    // From a temporary copy in the persistent data folder.
    FROM_FILE_SYSTEM = 1,
};

}  // namespace NuvUtils::Video
