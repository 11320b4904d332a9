/*
 * Maps the stored back-end setting onto a player, branching on the platform first and reading the
 * settings only off the desktop.
 */
#include "src/video/VideoAPIEnforcer.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/SettingsFactory.h"

namespace NuvUtils::Video {

using Data::AndroidVideoAPI;

void VideoAPIEnforcer::EnforceAPI(engine::VideoPlayer* player) {
    if (!player) {
        return;
    }
    engine::Platform platform = engine::Application::platform();
    // Returning here keeps desktop players away from the throw below, whatever the Android setting
    // holds.
    if (platform == engine::Platform::Windows || platform == engine::Platform::MacOS) {
        EnforceWindowsAPI(player);
        return;
    }
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    // Without settings, ExoPlayer is the fallback.
    AndroidVideoAPI api = settings ? settings->AndroidVideoAPI() : AndroidVideoAPI::EXO_PLAYER;
    switch (api) {
        case AndroidVideoAPI::EXO_PLAYER:
            player->backend(engine::VideoBackend::ExoPlayer);
            return;
        case AndroidVideoAPI::MEDIA_PLAYER:
            player->backend(engine::VideoBackend::MediaPlayer);
            return;
    }
    // Both enumerators return above, so only a value outside the enum gets here.
    throw std::runtime_error("Invalid AndroidVideoAPI");
}

void VideoAPIEnforcer::EnforceWindowsAPI(engine::VideoPlayer*) {}

bool VideoAPIEnforcer::TryGetCommandLineWindowsVideoAPI(Data::WindowsVideoAPI& api) {
    // The output is overwritten even though the result is false, so callers must test the result
    // before using it.
    api = Data::WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW;
    return false;
}

}  // namespace NuvUtils::Video
