/*
 * Holds one check state for the whole class and makes starting the component fail. Both VideoState
 * overloads reach the same static slot, so reading and writing need no instance.
 */
#include "src/video/VideoDownloader.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "src/visual/ScalingBar.h"

namespace NuvUtils::Video {
namespace {
struct DownloadState {
    VideoDownloader::State state = VideoDownloader::State::CEHCK_NOT_RUN;
};
}  // namespace

// These are defined here, where ScalingBar is a complete type; the header only declares it
// forward.
VideoDownloader::VideoDownloader() = default;
VideoDownloader::VideoDownloader(const VideoDownloader&) = default;
VideoDownloader::~VideoDownloader() = default;

VideoDownloader::State VideoDownloader::VideoState() {
    return engine::StaticSlot<DownloadState>::get().state;
}

void VideoDownloader::VideoState(State value) {
    engine::StaticSlot<DownloadState>::get().state = value;
}

void VideoDownloader::SafeStart() {
    // Thrown whatever the fields hold, so a list or files set in the scene make no difference.
    throw std::runtime_error("Video download has been deprecated!");
}

const char* ToString(VideoDownloader::State state) {
    switch (state) {
        case VideoDownloader::State::CEHCK_NOT_RUN:
            return "CEHCK_NOT_RUN";
        case VideoDownloader::State::FILES_VERIFIED:
            return "FILES_VERIFIED";
        case VideoDownloader::State::NO_SPACE:
            return "NO_SPACE";
        case VideoDownloader::State::ERROR:
            return "ERROR";
        case VideoDownloader::State::COULD_NOT_VERIFY:
            return "COULD_NOT_VERIFY";
    }
    // Reached only by a value outside the enumeration, such as a cast from 7.
    return "UNKNOWN";
}

}  // namespace NuvUtils::Video
