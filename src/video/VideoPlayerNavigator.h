#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "src/shell/MovieConfig.h"

namespace NuvUtils::Video {

// Decides where the player scene goes after a video and on the user's choices. Replaceable:
// a scene may carry its own navigator; the player adds the default one when none is set.
class VideoPlayerNavigator : public engine::Component {
  public:
    VideoPlayerNavigator() = default;
    VideoPlayerNavigator(const VideoPlayerNavigator&) = default;

    // The request being played (none when the player found none).
    std::optional<MovieConfig> config;

    // The user skipped the video.
    virtual void doSkip() = 0;
    // The user pressed back.
    virtual void goBack() = 0;
    // The user pressed continue.
    virtual void doContinue() = 0;
    // The user pressed restart.
    virtual void doRestart() = 0;
    // Leaves the player for a scene.
    virtual void loadScene(const std::string& levelName) = 0;
    // The video ended (or counts as ended).
    virtual void videoDone() = 0;
};

}  // namespace NuvUtils::Video
