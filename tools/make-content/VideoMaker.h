#pragma once

#include <filesystem>

#include "tools/make-content/JobRunner.h"
#include "tools/make-content/Manifest.h"
#include "tools/make-content/PictureMaker.h"

namespace makecontent {

// Turns video entries into title cards with a tone: the card is drawn here (gradient, emoji,
// title), the ffmpeg CLI encodes it with the tone as H.264 + AAC in MP4. Encoding runs on one
// thread with bit-exact flags and no metadata, so the same entry gives the same file.
class VideoMaker {
  public:
    // Videos go to <content>/streaming; cards and logs into `workDir`.
    VideoMaker(PictureMaker& pictures, std::filesystem::path contentDir,
               std::filesystem::path workDir);

    // The layers of a video's title card.
    static PictureSpec card(const VideoSpec& spec);
    // Draws the card into the work folder and returns the ffmpeg run.
    Job video(const VideoSpec& spec);

  private:
    PictureMaker& pictures_;
    std::filesystem::path contentDir_, workDir_;
};

}  // namespace makecontent
