#pragma once

#include "src/data/WindowsVideoAPI.h"

namespace engine {
class VideoPlayer;
}

namespace NuvUtils::Video {

// Applies the user's choice of video back-end to a player before it opens anything.
class VideoAPIEnforcer {
  public:
    // The Windows back-end used when nothing else is chosen.
    static constexpr Data::WindowsVideoAPI DEFAULT_WINDOWS_VIDEO_API =
        Data::WindowsVideoAPI::FORCE_MF_HW;

    // Nothing without a player. On phones and on Linux: the setting AndroidVideoAPI picks the
    // back-end ("ExoPlayer" or "MediaPlayer"; on Linux, several decoder threads or one);
    // another value throws std::runtime_error "Invalid AndroidVideoAPI". On Windows and macOS
    // the desktop choice applies (nothing in this build).
    static void EnforceAPI(engine::VideoPlayer* player);
    // The desktop back-end choice; does nothing in this build.
    static void EnforceWindowsAPI(engine::VideoPlayer* player);
    // A back-end given on the command line; reports none in this build, with
    // FORCE_DIRECTSHOW_NO_HW as `api`.
    static bool TryGetCommandLineWindowsVideoAPI(Data::WindowsVideoAPI& api);
};

}  // namespace NuvUtils::Video
