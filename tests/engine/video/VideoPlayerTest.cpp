/*
 * Plays the fixture clips through VideoPlayer under the test harness and checks its events, clock,
 * pictures and sound. Time moves only when a test steps the harness, at 1/60 second a frame, so
 * positions and frame counts can be compared almost exactly. Opening takes effect on the frame
 * after OpenVideo: that frame raises Ready and, with auto play, FirstFrameReady at time 0, and the
 * clock advances from the next one. The later tests cover path kinds, switching objects on and
 * off, copying, destroying and reopening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "VideoTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;
using engine::videotest::EventLog;
using engine::videotest::fixture;

namespace {

namespace fs = std::filesystem;

// The fixture: 2 s, 640 x 360, 30 pictures a second, with a 440 Hz tone. The harness runs at
// 60 frames a second, so every picture is shown for two frames.
class VideoPlayerTest : public ::testing::Test {
  protected:
    VideoPlayer& makePlayer() {
        auto& go = GameObject::Create("screen");
        auto& player = go.AddComponent<VideoPlayer>();
        // Attached before the caller opens a video, so the log also holds the very first event.
        log.attach(player);
        return player;
    }

    engine::testing::Harness h;
    EventLog log;
};

TEST_F(VideoPlayerTest, ReadyThenFirstFrameThenFinishedAfterTheLength) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    // The length is unknown until the file has been opened, and reads as 0 until then.
    EXPECT_EQ(player.length(), 0.0);
    h.step();
    ASSERT_EQ(log.events(),
              (std::vector<VideoEvent>{VideoEvent::Ready, VideoEvent::FirstFrameReady}));
    // Later frames are counted from here, so the test does not depend on how many frames ran
    // before playback.
    const int start = log.entries[0].frame;
    EXPECT_EQ(log.entries[1].frame, start);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.length(), 2.0, 0.01);
    EXPECT_EQ(player.width(), 640);
    EXPECT_EQ(player.height(), 360);

    ASSERT_TRUE(h.runUntil([&] { return player.isFinished(); }, 5));
    ASSERT_EQ(log.events().size(), 3u);
    EXPECT_EQ(log.entries[2].event, VideoEvent::Finished);
    // 2 s at 60 frames a second, counted from the frame playback began.
    EXPECT_EQ(log.entries[2].frame - start, 120);
    EXPECT_NEAR(log.entries[2].time, 2.0, 1e-3);
    // 2 s at 30 pictures a second; showing a picture for two harness frames counts it once.
    EXPECT_EQ(player.frameCount(), 60u) << "every picture was shown once";
    EXPECT_EQ(h.logs().messages(LogType::Error).size(), 0u);
    // Nothing more is raised once finished.
    h.runFrames(10);
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST_F(VideoPlayerTest, PicturesFollowTheClock) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.step();
    const VideoFrame* first = player.currentFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 640);
    EXPECT_EQ(first->height, 360);
    ASSERT_EQ(first->rgba.size(), 640u * 360u * 4u);
    EXPECT_NEAR(first->time, 0.0, 1e-6);
    // A copy, because the player's current frame changes as it plays and the first picture is
    // compared again below.
    std::vector<uint8_t> firstPixels = first->rgba;
    // Opaque, and a real picture rather than one flat colour.
    std::set<uint32_t> colours;
    // Looks at every 997th pixel, 232 of the 230400. The step is a multiple of 4 bytes, so i is
    // always a pixel's first byte and i + 3 its alpha, and 997 is no multiple of the 640 width, so
    // the samples wander over the columns.
    for (size_t i = 0; i < firstPixels.size(); i += 4 * 997) {
        EXPECT_EQ(firstPixels[i + 3], 255);
        colours.insert(static_cast<uint32_t>(firstPixels[i]) << 16 | firstPixels[i + 1] << 8 |
                       firstPixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 5u);

    h.runFor(1.0f);
    EXPECT_NEAR(player.time(), 1.0, 1e-3);
    const VideoFrame* now = player.currentFrame();
    ASSERT_TRUE(now);
    EXPECT_LE(now->time, player.time() + 1e-4);
    // The picture shown may not be older than one picture length, or the player has skipped a
    // change.
    EXPECT_GT(now->time, player.time() - 1.0 / 30);
    EXPECT_NE(now->rgba, firstPixels) << "the picture moves on";
}

TEST_F(VideoPlayerTest, WithoutAutoPlayItIsReadyButWaitsForPlay) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"), false);
    h.runFrames(5);
    EXPECT_EQ(log.events(), std::vector<VideoEvent>{VideoEvent::Ready});
    EXPECT_TRUE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
    player.Play();
    h.step();
    EXPECT_EQ(log.events().back(), VideoEvent::FirstFrameReady);
    h.runFor(2.0f);
    EXPECT_EQ(log.events().back(), VideoEvent::Finished);
}

TEST_F(VideoPlayerTest, PlayFromTheReadyListenerStartsOnce) {
    VideoPlayer& player = makePlayer();
    int readies = 0;
    // Play() is called from inside the Ready event while auto play is on too, so two requests to
    // start meet in one frame; only one FirstFrameReady may follow.
    player.stateChanged.add([&](VideoPlayer& p, VideoEvent e, VideoErrorCode) {
        if (e == VideoEvent::Ready) {
            ++readies;
            p.Play();
        }
    });
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"), true);
    h.step();
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(log.events(),
              (std::vector<VideoEvent>{VideoEvent::Ready, VideoEvent::FirstFrameReady}));
    h.runFor(2.0f);
    EXPECT_TRUE(player.isFinished());
}

TEST_F(VideoPlayerTest, PauseKeepsTimeAndPicture) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.runFor(0.5f);
    player.Pause();
    double at = player.time();
    uint64_t shown = player.frameCount();
    // Longer than the whole clip, so a clock that kept running would have reached the end and
    // raised Finished.
    h.runFor(3.0f);
    EXPECT_TRUE(player.isPaused());
    EXPECT_EQ(player.time(), at);
    EXPECT_EQ(player.frameCount(), shown);
    EXPECT_FALSE(log.find(VideoEvent::Finished));
    player.Play();
    // Stops 0.05 s short of the end and then steps over it. Paused at 0.5, for example, it runs
    // 1.45 s to 1.95 and then 0.1 s more, past 2.0.
    h.runFor(static_cast<float>(2.0 - at) - 0.05f);
    EXPECT_TRUE(player.isPlaying());
    h.runFor(0.1f);
    EXPECT_TRUE(player.isFinished());
}

TEST_F(VideoPlayerTest, SeekShowsThePictureOfThatTimeAndPlaysOnFromThere) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.runFor(0.2f);
    player.Pause();
    player.Seek(1.5);
    // The clock jumps inside Seek itself, before any frame has run; the picture follows with the
    // next step.
    EXPECT_EQ(player.time(), 1.5);
    h.step();
    ASSERT_TRUE(player.currentFrame());
    EXPECT_LE(player.currentFrame()->time, 1.5 + 1e-6);
    EXPECT_GT(player.currentFrame()->time, 1.5 - 1.0 / 30);
    EXPECT_EQ(player.time(), 1.5) << "paused";
    player.Play();
    // 1.5 + 0.45 = 1.95 is still inside the clip, and 0.1 s more passes the end at 2.0.
    h.runFor(0.45f);
    EXPECT_TRUE(player.isPlaying());
    h.runFor(0.1f);
    EXPECT_TRUE(player.isFinished());

    // Backwards while playing, and past the end (clamped).
    player.Play();  // after the end: from the start
    EXPECT_EQ(player.time(), 0.0);
    h.runFor(1.0f);
    player.Seek(0.25);
    h.step();
    // 0.25 lies between picture 7 at 0.2333 and picture 8 at 0.2667, and the step moves the clock
    // on by 1/60, so either may be showing. Both are within one picture length.
    EXPECT_NEAR(player.currentFrame()->time, 0.25, 1.0 / 30 + 1e-3);
    player.Seek(99);
    EXPECT_NEAR(player.time(), player.length(), 1e-9);
    h.runFrames(2);
    EXPECT_TRUE(player.isFinished());
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartAndPlayBeginsAgain) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.runFor(1.0f);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isPrepared());
    EXPECT_EQ(player.time(), 0.0);
    h.runFrames(3);
    EXPECT_EQ(player.time(), 0.0);
    // Stop also brings the first picture back, not just the clock.
    EXPECT_NEAR(player.currentFrame()->time, 0.0, 1e-6);
    player.Play();
    h.runFor(1.9f);
    EXPECT_TRUE(player.isPlaying());
    h.runFor(0.2f);
    EXPECT_TRUE(player.isFinished());
    // The Stop halfway raised no Finished; the one event comes from playing to the end afterwards.
    EXPECT_EQ(log.count(VideoEvent::Finished), 1);
}

TEST_F(VideoPlayerTest, SoundTrackPlaysThroughTheAudioLayerAtThePlayersVolume) {
    VideoPlayer& player = makePlayer();
    player.volume(0.5f);
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.step();
    AudioMixer& mixer = AudioSystem::get().mixer();
    EXPECT_EQ(mixer.streamCount(), 1u);
    // The decoder fills the sound queue as it runs ahead of the clock.
    float peak = 0;
    ASSERT_TRUE(h.runUntil(
        [&] {
            // Stereo samples lie side by side, so 256 frames need 2 * 256 floats. One such block
            // is mixed per harness frame until something is heard, and the 1.5 s limit keeps the
            // search inside the 2 s clip.
            std::vector<float> out(2 * 256);
            mixer.mix(out.data(), 256);
            for (float s : out) {
                peak = std::max(peak, std::fabs(s));
            }
            return peak > 0;
        },
        1.5f));
    h.runFrames(5);
    // The block must span whole periods of the tone to catch its crest: at 48 kHz, for example, a
    // 440 Hz period is about 109 frames, so 480 hold over four.
    std::vector<float> out(2 * 480);
    mixer.mix(out.data(), 480);
    for (float s : out) {
        peak = std::max(peak, std::fabs(s));
    }
    // The mono tone (1/8 of full scale) comes out on both channels, 3 dB down, at half volume.
    EXPECT_NEAR(peak, 0.125f * 0.7071f * 0.5f, 0.01f);
    player.CloseVideo();
    h.step();
    EXPECT_EQ(mixer.streamCount(), 0u);
}

TEST_F(VideoPlayerTest, VolumeIsClamped) {
    VideoPlayer& player = makePlayer();
    player.volume(1.5f);
    EXPECT_EQ(player.volume(), 1.0f);
    player.volume(-1);
    EXPECT_EQ(player.volume(), 0.0f);
}

struct PathCase {
    const char* name;
    VideoPathKind kind;
};

// Takes the harness and log from VideoPlayerTest and only the parameter from GoogleTest.
// TestWithParam would bring in a second Test base.
class VideoPlayerPaths : public VideoPlayerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(VideoPlayerPaths, OpensRelativeToEachFolder) {
    const PathCase& c = GetParam();
    std::string given;
    std::string expected;
    switch (c.kind) {
        case VideoPathKind::AbsolutePath:
            given = expected = fixture("clip.mp4");
            break;
        case VideoPathKind::RelativeToStreamingAssets:
            // copy_file does not make folders, so the target folder has to exist first.
            fs::create_directories(Application::streamingAssetsPath() + "/movies");
            fs::copy_file(fixture("clip.mp4"),
                          Application::streamingAssetsPath() + "/movies/a.mp4");
            given = "movies/a.mp4";
            expected = Application::streamingAssetsPath() + "/movies/a.mp4";
            break;
        case VideoPathKind::RelativeToData:
            fs::create_directories(Application::dataPath() + "/Video");
            fs::copy_file(fixture("clip.mp4"), Application::dataPath() + "/Video/b.mp4");
            given = "Video/b.mp4";
            expected = Application::dataPath() + "/Video/b.mp4";
            break;
        case VideoPathKind::RelativeToWorkingFolder:
            given = fs::relative(fixture("clip.mp4"), fs::current_path()).string();
            // Joined without tidying, so any ".." that fs::relative produces has to appear in
            // mediaPath() unchanged.
            expected = (fs::current_path() / given).string();
            break;
    }
    VideoPlayer& player = makePlayer();
    player.OpenVideo(c.kind, given);
    h.step();
    EXPECT_EQ(player.mediaPath(), expected);
    EXPECT_EQ(log.events(),
              (std::vector<VideoEvent>{VideoEvent::Ready, VideoEvent::FirstFrameReady}));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, VideoPlayerPaths,
    ::testing::Values(PathCase{"Absolute", VideoPathKind::AbsolutePath},
                      PathCase{"StreamingAssets", VideoPathKind::RelativeToStreamingAssets},
                      PathCase{"Data", VideoPathKind::RelativeToData},
                      PathCase{"WorkingFolder", VideoPathKind::RelativeToWorkingFolder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoPlayerTest, SceneObjectOpensItsPathWhenSwitchedOnAndPausesWhenSwitchedOff) {
    fs::copy_file(fixture("clip.mp4"), Application::streamingAssetsPath() + "/logo.mp4");
    auto& go = GameObject::Create("screen");
    // Off before the component is added, so that its path can be set before it wakes and opens the
    // video.
    go.SetActive(false);
    auto& player = go.AddComponent<VideoPlayer>();
    log.attach(player);
    // The path kind is left at its default, which must find the file in the streaming assets
    // folder.
    player.path = "logo.mp4";
    go.SetActive(true);
    h.runFor(0.5f);
    EXPECT_TRUE(player.isPlaying());
    go.SetActive(false);
    // No frame has run since the object was switched off, so the pause happens inside SetActive.
    EXPECT_TRUE(player.isPaused());
    double at = player.time();
    h.runFor(1.0f);
    go.SetActive(true);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), at);
}

TEST_F(VideoPlayerTest, CopiesTakeTheSettingsButNotThePlayback) {
    fs::copy_file(fixture("clip.mp4"), Application::streamingAssetsPath() + "/logo.mp4");
    VideoPlayer& player = makePlayer();
    player.path = "logo.mp4";
    player.autoPlay = false;
    player.volume(0.25f);
    // The auto play argument governs this opening only. The field stays false, and it is the field
    // that the copy takes.
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip-faststart.mp4"), true);
    h.runFor(0.5f);
    VideoPlayer& copy = Instantiate(player);
    EXPECT_EQ(copy.path, "logo.mp4");
    EXPECT_FALSE(copy.autoPlay);
    EXPECT_EQ(copy.volume(), 0.25f);
    // Listeners stay with the original, so the copy's events do not reach the log.
    EXPECT_EQ(copy.stateChanged.count(), 0u);
    EXPECT_FALSE(copy.currentFrame());
    // The copy opens its own path when it wakes, and waits there: it has no auto play.
    h.step();
    EXPECT_EQ(copy.mediaPath(), Application::streamingAssetsPath() + "/logo.mp4");
    EXPECT_TRUE(copy.isPrepared());
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.time(), 0.0);
    EXPECT_TRUE(player.isPlaying());
    // runFor and the step make 31 frames, but the first only opened the video at time 0: 30 / 60 =
    // 0.5.
    EXPECT_NEAR(player.time(), 0.5, 1e-3) << "30 frames of playback";
}

TEST_F(VideoPlayerTest, DestroyingAPlayerWhileItDecodesStopsCleanly) {
    for (int i = 0; i < 3; ++i) {
        VideoPlayer& player = makePlayer();
        player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
        // The first round destroys the player before a single frame has run, the others after 7
        // and 14 frames, so the decoder is met at different stages of its work.
        if (i > 0) {
            h.runFrames(i * 7);
        }
        DestroyImmediate(&player.gameObject());
        h.step();
    }
    EXPECT_EQ(h.logs().messages(LogType::Error).size(), 0u);
}

TEST_F(VideoPlayerTest, ReopeningReplacesTheVideo) {
    VideoPlayer& player = makePlayer();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.runFor(1.0f);
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip-faststart.mp4"));
    // The old count and picture are dropped inside OpenVideo, so nothing of the first video
    // remains visible before the new one is ready.
    EXPECT_EQ(player.frameCount(), 0u);
    EXPECT_FALSE(player.currentFrame());
    h.step();
    EXPECT_EQ(player.time(), 0.0);
    h.runFor(2.0f);
    // The log was not cleared, so it holds one Ready from each video.
    EXPECT_EQ(log.count(VideoEvent::Ready), 2);
    EXPECT_EQ(log.events().back(), VideoEvent::Finished);
}

}  // namespace
