/*
 * Turns a video entry into a still title card plus the ffmpeg command that stretches it into a
 * clip with a sine tone. `video` draws the card to the work folder at once, through `card` and the
 * picture maker, and returns the encoding as a job to be run later. The card file must therefore
 * stay in place until that job has ended.
 */
#include "tools/make-content/VideoMaker.h"

#include <algorithm>

#include "tools/make-content/Numbers.h"

namespace makecontent {

namespace fs = std::filesystem;

namespace {
// Used in three places that belong together: the input rate, the `setpts` filter, which puts frame
// N at N / 25 seconds (frame 50 at 2 seconds), and the `-g` key frame interval, which gives a key
// frame at least every second.
constexpr int kFramesPerSecond = 25;
constexpr double kFade = 0.3;  // seconds of picture fade at each end
}  // namespace

VideoMaker::VideoMaker(PictureMaker& pictures, fs::path contentDir, fs::path workDir)
    : pictures_(pictures), contentDir_(fs::absolute(contentDir)), workDir_(fs::absolute(workDir)) {}

// Sizes and positions are fractions of the card, so the layout scales with the video: at height
// 720 the title is about 65 pixels high. The gradient comes first because later layers are painted
// over it.
PictureSpec VideoMaker::card(const VideoSpec& spec) {
    PictureSpec card;
    card.id = spec.file;
    card.width = spec.width;
    card.height = spec.height;
    float w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
    card.layers.push_back(GradientLayer{spec.top, spec.bottom});
    // A soft light disc behind the emoji, so that dark emoji stand out on dark cards.
    bool hasEmoji = !spec.emoji.empty();
    // The title moves down to make room for an emoji and is centred when there is none.
    float titleY = hasEmoji ? h * 0.68f : h * 0.5f;
    if (hasEmoji) {
        Point at{w / 2, h * 0.36f};
        card.layers.push_back(CircleLayer{at, h * 0.2f, Rgba{1, 1, 1, 0.18f}});
        card.layers.push_back(EmojiLayer{spec.emoji, at, h * 0.3f});
    }
    card.layers.push_back(TextLayer{spec.title, {w / 2, titleY}, h * 0.09f, spec.textColor});
    return card;
}

Job VideoMaker::video(const VideoSpec& spec) {
    // Only the bare name is used for work files: "intro.mp4" gives "card-intro.png" and
    // "video-intro.log".
    std::string stem = fs::path(spec.file).stem().string();
    fs::path cardFile = workDir_ / ("card-" + stem + ".png");
    pictures_.draw(card(spec)).savePng(cardFile.string());

    fs::path out = contentDir_ / "streaming" / spec.file;
    fs::create_directories(out.parent_path());
    std::string seconds = FormatNumber(spec.seconds);
    // A quarter of the length caps each fade, so that the two never meet in a short clip: 0.8
    // seconds gives 0.2 at each end, and the full 0.3 applies from 1.2 seconds.
    double fade = std::min(kFade, spec.seconds / 4);
    double audioFade = std::min(0.25, spec.seconds / 4);
    // Every value in the filter texts below is a number formatted here: nothing from the
    // manifest reaches ffmpeg's filter syntax as text.
    // The card is decoded once and repeated by the filter: looping the input instead would
    // decode the picture again for every frame, a third of the encoding time.
    std::string videoFilter = "loop=loop=-1:size=1,setpts=N/(" + std::to_string(kFramesPerSecond) +
                              "*TB),fade=t=in:st=0:d=" + FormatNumber(fade) +
                              ",fade=t=out:st=" + FormatNumber(spec.seconds - fade) +
                              ":d=" + FormatNumber(fade) + ",format=yuv420p";
    // The fade-out starts early enough to finish exactly at the end: a 2 second tone starts fading
    // at 1.75.
    std::string audioFilter =
        "afade=t=in:d=0.05,afade=t=out:st=" + FormatNumber(spec.seconds - audioFade) +
        ":d=" + FormatNumber(audioFade) + ",volume=0.5";
    std::string tone =
        "sine=frequency=" + FormatNumber(spec.tone) + ":sample_rate=48000:duration=" + seconds;
    // The card repeats without end in the filter, so `-t` is what stops the picture. `-nostdin`
    // and `-y` keep ffmpeg from waiting for an answer, and the "file:" prefix keeps a colon in a
    // path from being read as a protocol.
    Process ffmpeg{{"ffmpeg",
                    "-nostdin",
                    "-hide_banner",
                    "-loglevel",
                    "error",
                    "-y",
                    "-framerate",
                    std::to_string(kFramesPerSecond),
                    "-i",
                    "file:" + cardFile.string(),
                    "-f",
                    "lavfi",
                    "-i",
                    tone,
                    "-t",
                    seconds,
                    "-vf",
                    videoFilter,
                    "-af",
                    audioFilter,
                    "-c:v",
                    "libx264",
                    "-preset",
                    "veryfast",
                    "-tune",
                    "stillimage",
                    "-threads",
                    "1",
                    "-g",
                    std::to_string(kFramesPerSecond),
                    "-c:a",
                    "aac",
                    "-b:a",
                    "96k",
                    "-ac",
                    "2",
                    "-map_metadata",
                    "-1",
                    "-fflags",
                    "+bitexact",
                    "-flags:v",
                    "+bitexact",
                    "-flags:a",
                    "+bitexact",
                    "-movflags",
                    "+faststart",
                    "file:" + out.string()},
                   (workDir_ / ("video-" + stem + ".log")).string()};
    return Job{"video " + spec.file, {ffmpeg}, out};
}

}  // namespace makecontent
