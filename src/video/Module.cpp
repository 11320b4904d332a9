/*
 * Describes the video components to the component registry, one chained registration per type.
 * Each add names a type with a string, and the field calls after it tie a string to a pointer to a
 * public member. The calls set no values; they only tell the registry which members exist and
 * under which names.
 */
#include "src/video/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/GenericDownloadList.h"
#include "src/video/Pombo4VideoList.h"
#include "src/video/VideoButtonFeedback.h"
#include "src/video/VideoControlElement.h"
#include "src/video/VideoDownloader.h"
#include "src/visual/ScalingBar.h"

namespace NuvUtils::Video {

void registerModule() {
    using engine::ComponentRegistry;
    // Only the scene references are listed. Runtime state such as config, canClick and seeking
    // stays out, because the player sets it while running. The strings are separate from the
    // member pointers, so renaming a member does not change its registered name.
    ComponentRegistry::add<FullscreenPlayer>("FullscreenPlayer")
        .field("buttonFrame", &FullscreenPlayer::buttonFrame)
        .field("playButton", &FullscreenPlayer::playButton)
        .field("pauseButton", &FullscreenPlayer::pauseButton)
        .field("stopButton", &FullscreenPlayer::stopButton)
        .field("backButton", &FullscreenPlayer::backButton)
        .field("skipButton", &FullscreenPlayer::skipButton)
        .field("volumeSlider", &FullscreenPlayer::volumeSlider)
        .field("seekBar", &FullscreenPlayer::seekBar)
        .field("continueButton", &FullscreenPlayer::continueButton)
        .field("restartButton", &FullscreenPlayer::restartButton)
        .field("display", &FullscreenPlayer::display)
        .field("navigator", &FullscreenPlayer::navigator)
        .field("SceneInitMonitor", &FullscreenPlayer::SceneInitMonitor);
    // The concrete navigator is registered without fields; the player's navigator field holds it
    // through its VideoPlayerNavigator base.
    ComponentRegistry::add<DefaultVideoPlayerNavigator>("DefaultVideoPlayerNavigator");
    ComponentRegistry::add<VideoButtonFeedback>("VideoButtonFeedback")
        .field("hoverScale", &VideoButtonFeedback::hoverScale)
        .field("pressedScale", &VideoButtonFeedback::pressedScale)
        .field("hoverColor", &VideoButtonFeedback::hoverColor)
        .field("pressedColor", &VideoButtonFeedback::pressedColor);
    ComponentRegistry::add<VideoControlElement>("VideoControlElement")
        .field("visiblePosition", &VideoControlElement::visiblePosition)
        .field("hiddenPosition", &VideoControlElement::hiddenPosition)
        .field("showing", &VideoControlElement::showing);
    ComponentRegistry::add<VideoDownloader>("VideoDownloader")
        .field("list", &VideoDownloader::list)
        .field("statusText", &VideoDownloader::statusText)
        .field("bar", &VideoDownloader::bar);
    // No fields here: fileNames and fileSizeInBytes are filled by parse, not through the registry.
    ComponentRegistry::add<GenericDownloadList>("GenericDownloadList");
    ComponentRegistry::add<Pombo4VideoList>("Pombo4VideoList");
}

}  // namespace NuvUtils::Video
