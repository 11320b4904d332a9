#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/video/DuplicateSafeComponent.h"
#include "src/video/IDownloadList.h"

namespace engine {
class GameObject;
}
namespace NuvUtils::Visual {
class ScalingBar;
}

namespace NuvUtils::Video {

// Earlier products downloaded their videos after installation; here they are packaged, and
// this component only says that downloading is no longer supported. Its class-wide state is
// what the main interface reads.
class VideoDownloader : public DuplicateSafeComponent {
  public:
    // Outcome of the check of the downloaded videos.
    enum class State : int32_t {
        CEHCK_NOT_RUN = 0,
        FILES_VERIFIED = 1,
        NO_SPACE = 2,
        ERROR = 3,
        COULD_NOT_VERIFY = 4,
    };

    VideoDownloader();
    VideoDownloader(const VideoDownloader&);
    ~VideoDownloader() override;

    // The state of the downloaded videos in this run.
    static State VideoState();
    static void VideoState(State value);

    engine::Ref<IDownloadList> list;
    // Where the status would be written (a text object).
    engine::Ref<engine::GameObject> statusText;
    engine::Ref<Visual::ScalingBar> bar;
    std::vector<std::string> filesToDownload;
    int64_t totalToDownload = 0;
    int currentDownloadIndex = 0;
    bool downloading = false;
    // A list has been fetched (never, as nothing is fetched).
    bool listFetched = false;

  protected:
    // Throws std::runtime_error "Video download has been deprecated!".
    void SafeStart() override;
};

// The state's name ("CEHCK_NOT_RUN", ...).
const char* ToString(VideoDownloader::State state);

}  // namespace NuvUtils::Video
