/*
 * Makes the video player and its settings known to the component registry by name, after
 * registering the audio module.
 */
#include "engine/video/Module.h"

#include "engine/audio/Module.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine::video {

void registerModule() {
    audio::registerModule();
    ComponentRegistry::enumeration<VideoPathKind>({
        {"AbsolutePath", VideoPathKind::AbsolutePath},
        {"RelativeToStreamingAssets", VideoPathKind::RelativeToStreamingAssets},
        {"RelativeToData", VideoPathKind::RelativeToData},
        {"RelativeToWorkingFolder", VideoPathKind::RelativeToWorkingFolder},
    });
    // Three settings are bound straight to members; volume goes through the setter, so that
    // assigning it runs the player's own code.
    ComponentRegistry::add<VideoPlayer>("VideoPlayer")
        .field("pathKind", &VideoPlayer::pathKind)
        .field("path", &VideoPlayer::path)
        .field("autoPlay", &VideoPlayer::autoPlay)
        .property<float>("volume", [](VideoPlayer& p, const float& v) { p.volume(v); });
}

}  // namespace engine::video
