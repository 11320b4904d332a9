#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "PlayerFixture.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoFrame.h"

namespace video_test {
namespace {

using engine::Time;

// The sync clip (tests/fixtures): 4 s at 25 pictures a second; a white picture and a beep
// start together at each of these times.
constexpr double kLength = 4.0;
constexpr double kPicture = 1.0 / 25;
const std::vector<double> kMarks = {0.4, 1.2, 1.88, 2.8, 3.32};
constexpr double kFrame = 1.0 / 60;

// Watches what the player shows and what the audio device plays next, frame by frame, and
// notes when each white picture and each beep begins (seconds since the first picture).
class Watch {
  public:
    explicit Watch(engine::VideoPlayer& video) : video_(video) {
        video.stateChanged.add(
            [this](engine::VideoPlayer&, engine::VideoEvent event, engine::VideoErrorCode) {
                if (event == engine::VideoEvent::Finished) {
                    finished = Time::time() - start.value_or(Time::time());
                }
            });
    }

    // Looks at the frame just run.
    void look() {
        const engine::VideoFrame* picture = video_.currentFrame();
        if (!picture) {
            return;
        }
        if (!start) {
            start = Time::time();
        }
        double now = Time::time() - *start;
        shown.push_back(picture->time);
        size_t middle = (static_cast<size_t>(picture->height / 2) * picture->width +
                         static_cast<size_t>(picture->width / 2)) *
                        4;
        bool white = picture->rgba[middle] > 128;
        if (white && !white_) {
            flashes.push_back(now);
        }
        white_ = white;
        lookAtSound(now);
    }

    // Game time of the first picture (or of the video's time 0).
    std::optional<double> start;
    double finished = -1;
    std::vector<double> shown;  // time of the picture shown in each frame
    std::vector<double> flashes;
    std::vector<double> beeps;

  private:
    // The sound the device plays during the next frame: where in it a beep begins.
    void lookAtSound(double now) {
        const auto& stream = video_.soundStream();
        if (!stream) {
            return;
        }
        const int rate = engine::AudioSystem::get().mixer().rate();
        const size_t frames = static_cast<size_t>(rate / 60);
        std::vector<float> next(2 * frames);
        size_t got = stream->peek(next.data(), frames);
        std::optional<size_t> loud;
        for (size_t i = 0; i < got; ++i) {
            if (std::fabs(next[2 * i]) > 0.05f) {
                loud = i;
                break;
            }
        }
        if (loud && !beeping_) {
            beeps.push_back(now + static_cast<double>(*loud) / rate);
        }
        beeping_ = loud.has_value();
    }

    engine::VideoPlayer& video_;
    bool white_ = false;
    bool beeping_ = false;
};

class PlaybackQuality : public PlayerFixture,
                        public ::testing::WithParamInterface<FakeSettings::AndroidApi> {
  protected:
    // Plays the sync clip as a game intro (with the control frame); true once it plays.
    bool startClip() {
        settings.androidApi = GetParam();
        stage("c1i1.mp4", "sync.mp4");
        return enterPlayer(Request::gameIntro()) && h.runUntil([] { return video(); }, 1);
    }
};

TEST_P(PlaybackQuality, PictureAndSoundStayTogetherAndEveryPictureShowsForItsTime) {
    ASSERT_TRUE(startClip());
    Watch watch(*video());
    for (int frame = 0; frame < 8 * 60 && watch.finished < 0; ++frame) {
        h.step();
        watch.look();
    }
    ASSERT_GE(watch.finished, 0) << "the end was reported";
    EXPECT_NEAR(watch.finished, kLength, kFrame + 1e-3);

    ASSERT_EQ(watch.flashes.size(), kMarks.size());
    ASSERT_EQ(watch.beeps.size(), kMarks.size());
    for (size_t i = 0; i < kMarks.size(); ++i) {
        EXPECT_NEAR(watch.flashes[i], kMarks[i], kFrame + 1e-3) << "picture " << i;
        EXPECT_NEAR(watch.beeps[i], watch.flashes[i], 0.1) << "mark " << i;
    }

    // Each picture in turn, none left out, none held longer than 60 / 25 frames allow.
    int run = 1;
    int longest = 1;
    int distinct = 1;
    for (size_t i = 1; i < watch.shown.size(); ++i) {
        if (watch.shown[i] == watch.shown[i - 1]) {
            longest = std::max(longest, ++run);
            continue;
        }
        run = 1;
        ++distinct;
        EXPECT_NEAR(watch.shown[i] - watch.shown[i - 1], kPicture, 1e-3) << "at frame " << i;
    }
    EXPECT_LE(longest, static_cast<int>(std::ceil(kPicture / kFrame)));
    EXPECT_EQ(distinct, static_cast<int>(std::lround(kLength / kPicture)));
}

TEST_P(PlaybackQuality, APressOnTheSeekBarLandsWithinOnePictureAndPlaysOnInStep) {
    ASSERT_TRUE(startClip());
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(playing());
    engine::ui::Slider& bar = *player()->seekBar;
    EXPECT_FLOAT_EQ(bar.maxValue(), static_cast<float>(video()->length()));
    // The bar's track is the handle's area: press at 60 % of it, 2.4 s.
    auto& area = dynamic_cast<engine::ui::RectTransform&>(
        bar.handleRect->parentRect()->gameObject().transform());
    engine::Rect track = area.screenRect();
    engine::Vector2 at{track.x + 0.6f * track.width, track.y + track.height / 2};
    h.pointerDown(at);
    EXPECT_TRUE(player()->seeking);
    EXPECT_TRUE(video()->isPaused());
    h.pointerUp(at);
    EXPECT_FALSE(player()->seeking);
    const double asked = bar.value();
    EXPECT_NEAR(asked, 0.6 * kLength, 0.05);
    ASSERT_TRUE(video()->currentFrame());
    EXPECT_NEAR(video()->currentFrame()->time, asked, kPicture + 1e-3);
    EXPECT_TRUE(video()->isPlaying());

    // The marks after the new place still come together.
    Watch watch(*video());
    watch.start = Time::time() - asked;
    for (int frame = 0; frame < 3 * 60 && watch.finished < 0; ++frame) {
        h.step();
        watch.look();
    }
    ASSERT_EQ(watch.flashes.size(), 2u);
    ASSERT_EQ(watch.beeps.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(watch.flashes[i], kMarks[3 + i], 2 * kFrame + 1e-3);
        EXPECT_NEAR(watch.beeps[i], watch.flashes[i], 0.1);
    }
}

// Several decoder threads (the first back-end) and one (the second) must play alike.
INSTANTIATE_TEST_SUITE_P(BackEnds, PlaybackQuality,
                         ::testing::Values(FakeSettings::AndroidApi::EXO_PLAYER,
                                           FakeSettings::AndroidApi::MEDIA_PLAYER),
                         [](const ::testing::TestParamInfo<FakeSettings::AndroidApi>& info) {
                             return info.param == FakeSettings::AndroidApi::EXO_PLAYER
                                        ? "ExoPlayer"
                                        : "MediaPlayer";
                         });

}  // namespace
}  // namespace video_test
