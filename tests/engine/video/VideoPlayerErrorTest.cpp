/*
 * Feeds VideoPlayer files that are missing, damaged or cut short and checks what it reports. The
 * parameterised test writes the bytes of one BadFile into the harness folder, opens that path and
 * runs a few frames, then compares the event, the stored error and the single log line with the
 * expected code and reason. It ends by opening a good file on the same player, since a failure
 * must not be final. A separate test covers a file that is cut but still has pictures to play,
 * which counts as a normal finish and not as an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "VideoTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;
using engine::videotest::EventLog;
using engine::videotest::fixture;

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row of the table: how to make the file, and what the player has to say about it. The makers
// are plain functions, so the fixtures are read when the test runs and not when the table is
// built.
struct BadFile {
    const char* name;
    // Bytes of the file; null: no file at all.
    std::string (*bytes)();
    VideoErrorCode code;
    const char* reason;  // FFmpeg's words, or ours
};

class VideoPlayerBadInput : public ::testing::TestWithParam<BadFile> {
  protected:
    engine::testing::Harness h;
};

TEST_P(VideoPlayerBadInput, GivesTheErrorEventAndOneLogErrorWithPathAndReason) {
    const BadFile& c = GetParam();
    std::string path = h.root() + "/" + c.name;
    if (c.bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the player opens it.
        std::ofstream(path, std::ios::binary) << c.bytes();
    }
    auto& go = GameObject::Create("screen");
    auto& player = go.AddComponent<VideoPlayer>();
    EventLog log;
    log.attach(player);
    player.OpenVideo(VideoPathKind::AbsolutePath, path);
    // More frames than the report needs, so that an error raised again on each frame would show up
    // as extra events or log lines.
    h.runFrames(3);

    // Has to stop the test on a mismatch, because entries[0] is read next.
    ASSERT_EQ(log.events(), std::vector<VideoEvent>{VideoEvent::Error});
    EXPECT_EQ(log.entries[0].code, c.code);
    EXPECT_EQ(log.entries[0].frame, 1) << "reported at the next frame";
    EXPECT_EQ(player.lastError(), c.code);
    EXPECT_EQ(player.lastErrorMessage(), c.reason);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.currentFrame());
    auto errors = h.logs().messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot play video " + path + ": " + c.reason + " (" +
                             VideoErrorCodeName(c.code) + ")");
    // A failed player can be given a good file.
    log.entries.clear();
    // With the log emptied first, front() is the first event of the new video and not the old
    // error.
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.step();
    EXPECT_EQ(log.events().front(), VideoEvent::Ready);
}

INSTANTIATE_TEST_SUITE_P(
    Files, VideoPlayerBadInput,
    ::testing::Values(
        BadFile{"missing.mp4", nullptr, VideoErrorCode::FileNotFound, "No such file or directory"},
        BadFile{"garbage.mp4", [] { return std::string(64 * 1024, '\x17'); },
                VideoErrorCode::LoadFailed, "Invalid data found when processing input"},
        BadFile{"empty.mp4", [] { return std::string(); }, VideoErrorCode::LoadFailed,
                "Invalid data found when processing input"},
        // The index sits at the end of this file, so the first half has none.
        BadFile{"truncated.mp4",
                [] {
                    std::string all = readAll(fixture("clip.mp4"));
                    return all.substr(0, all.size() / 2);
                },
                VideoErrorCode::LoadFailed, "Invalid data found when processing input"},
        BadFile{"sound-only.wav", [] { return readAll(fixture("tone.wav")); },
                VideoErrorCode::LoadFailed, "no video stream (Stream not found)"},
        // The index is there, the pictures are not.
        BadFile{"no-pictures.mp4",
                [] {
                    // These 4096 bytes are enough for the file to open, so the failure comes later
                    // and carries DecodeFailed instead of LoadFailed.
                    std::string all = readAll(fixture("clip-faststart.mp4"));
                    return all.substr(0, 4096);
                },
                VideoErrorCode::DecodeFailed, "no picture could be decoded"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the ending and
        // the hyphens go: "sound-only.wav" becomes "soundonly".
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST(VideoPlayerCutFile, PlaysThePicturesThereAreAndFinishes) {
    engine::testing::Harness h;
    // The faststart clip has its index in front, so half of it can still be opened and played up
    // to the cut.
    std::string all = readAll(fixture("clip-faststart.mp4"));
    std::string path = h.root() + "/cut.mp4";
    std::ofstream(path, std::ios::binary) << all.substr(0, all.size() / 2);
    auto& go = GameObject::Create("screen");
    auto& player = go.AddComponent<VideoPlayer>();
    EventLog log;
    log.attach(player);
    player.OpenVideo(VideoPathKind::AbsolutePath, path);
    // A player that gives up closes, so testing isOpen() as well ends the wait early instead of
    // using up the 5 seconds.
    ASSERT_TRUE(h.runUntil([&] { return player.isFinished() || !player.isOpen(); }, 5));
    EXPECT_EQ(log.events(), (std::vector<VideoEvent>{VideoEvent::Ready, VideoEvent::FirstFrameReady,
                                                     VideoEvent::Finished}));
    // The exact number depends on where the cut falls among the pictures; it only has to be
    // clearly more than none and less than the full 60.
    EXPECT_GT(player.frameCount(), 5u);
    EXPECT_LT(player.frameCount(), 60u);
}

TEST(VideoErrorCode, NamesAreTheCodesSpelledOut) {
    EXPECT_STREQ(VideoErrorCodeName(VideoErrorCode::None), "None");
    EXPECT_STREQ(VideoErrorCodeName(VideoErrorCode::FileNotFound), "FileNotFound");
    EXPECT_STREQ(VideoErrorCodeName(VideoErrorCode::LoadFailed), "LoadFailed");
    EXPECT_STREQ(VideoErrorCodeName(VideoErrorCode::DecodeFailed), "DecodeFailed");
    EXPECT_STREQ(VideoErrorCodeName(VideoErrorCode::Timeout), "Timeout");
    EXPECT_STREQ(VideoEventName(VideoEvent::FirstFrameReady), "FirstFrameReady");
}

}  // namespace
