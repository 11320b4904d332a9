/*
 * Runs VideoDecoder directly, without a player, on the two second clip.mp4 of 60 pictures. Each
 * test builds a decoder, which begins opening the file on its own, waits with a time limit, then
 * takes pictures and sound from its queues. Taking is what makes room, so a test that wants the
 * whole clip has to keep taking until finished() holds. Seeking, output scaling and destruction in
 * the middle of work are checked the same way.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "VideoTestSupport.h"
#include "engine/video/VideoDecoder.h"

using namespace engine;
using engine::videotest::fixture;
using namespace std::chrono_literals;

namespace {

// Takes every remaining picture; waits are bounded so a broken decoder fails the test.
std::vector<VideoFrame> drain(VideoDecoder& decoder) {
    std::vector<VideoFrame> frames;
    // Counts on finished() staying false while pictures are still queued; otherwise the last ones
    // would be lost and the counts of 60 would fail.
    while (decoder.waitForFrame(10s) && !decoder.finished()) {
        VideoFrame f;
        // A wait that succeeds need not mean a picture is there, so the result of the take decides
        // what is kept.
        if (decoder.takeFrame(f)) {
            frames.push_back(std::move(f));
        }
        if (decoder.status() == VideoDecoder::Status::Failed) {
            break;
        }
    }
    return frames;
}

TEST(VideoDecoder, DecodesEveryPictureInOrderWithTheContainersFacts) {
    VideoDecoder decoder(fixture("clip.mp4"), {});
    ASSERT_TRUE(decoder.waitUntilOpened(10s));
    ASSERT_EQ(decoder.status(), VideoDecoder::Status::Ready) << decoder.errorMessage();
    VideoStreamInfo info = decoder.info();
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    EXPECT_NEAR(info.length, 2.0, 0.01);
    EXPECT_NEAR(info.frameRate, 30.0, 1e-6);
    EXPECT_TRUE(info.hasAudio);
    auto frames = drain(decoder);
    ASSERT_EQ(frames.size(), 60u);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Picture i is due at i / 30 seconds, so picture 45 belongs at 1.5.
        EXPECT_NEAR(frames[i].time, static_cast<double>(i) / 30, 1e-6) << i;
    }
    EXPECT_TRUE(decoder.finished());
    EXPECT_EQ(decoder.framesDecoded(), 60u);
}

TEST(VideoDecoder, SoundComesInOrderAndCoversTheTrack) {
    VideoDecoder::Options options;
    options.audioRate = 44100;
    VideoDecoder decoder(fixture("clip.mp4"), options);
    ASSERT_TRUE(decoder.waitUntilOpened(10s));
    double covered = 0;
    // Below any valid time, so that a first chunk at time 0 still counts as later.
    double last = -1;
    VideoFrame picture;
    // Take pictures as well, or the decoder would stop at its short queue.
    while (!decoder.finished() || covered == 0) {
        AudioChunk chunk;
        while (decoder.takeAudio(chunk, 1e9)) {
            EXPECT_GT(chunk.time, last);
            last = chunk.time;
            // Samples hold left and right in turn, so half their number is the count per channel:
            // 88200 samples make 44100 / 44100 = 1 second.
            covered += static_cast<double>(chunk.samples.size() / 2) / 44100;
        }
        if (!decoder.waitForFrame(10s)) {
            FAIL() << "decoder stuck";
        }
        decoder.takeFrame(picture);
        if (decoder.finished()) {
            // Sound may have been queued after the inner loop above ran dry, so the remainder is
            // added before leaving.
            AudioChunk rest;
            while (decoder.takeAudio(rest, 1e9)) {
                covered += static_cast<double>(rest.samples.size() / 2) / 44100;
            }
            break;
        }
    }
    EXPECT_NEAR(covered, 2.0, 0.05);
}

TEST(VideoDecoder, SeekGivesThePictureShownAtThatTime) {
    VideoDecoder decoder(fixture("clip.mp4"), {});
    ASSERT_TRUE(decoder.waitUntilOpened(10s));
    for (double target : {1.5, 0.1, 1.0 + 1.0 / 30, 1.99}) {
        SCOPED_TRACE(target);
        decoder.seek(target);
        ASSERT_TRUE(decoder.waitForFrame(10s));
        VideoFrame f;
        ASSERT_TRUE(decoder.takeFrame(f));
        EXPECT_LE(f.time, target + 1e-6);
        // The picture must have begun less than one picture length before the target. For 1.99
        // that is picture 59, at 1.9667, as the window runs from 1.9567 to 1.99.
        EXPECT_GT(f.time, target - 1.0 / 30 - 1e-6);
    }
    // After the end, a seek back decodes again.
    auto rest = drain(decoder);
    EXPECT_TRUE(decoder.finished());
    decoder.seek(0);
    EXPECT_FALSE(decoder.finished());
    EXPECT_EQ(drain(decoder).size(), 60u);
}

TEST(VideoDecoder, ScalesToTheAskedSize) {
    VideoDecoder::Options options;
    options.outputWidth = 320;
    options.outputHeight = 180;
    VideoDecoder decoder(fixture("clip.mp4"), options);
    ASSERT_TRUE(decoder.waitForFrame(10s));
    VideoFrame f;
    ASSERT_TRUE(decoder.takeFrame(f));
    EXPECT_EQ(f.width, 320);
    EXPECT_EQ(f.height, 180);
    EXPECT_EQ(f.rgba.size(), 320u * 180u * 4u);
    // Zero by zero goes back to the video's own size, as the 640 wide picture after the seek
    // shows.
    decoder.outputSize(0, 0);
    decoder.seek(1.0);
    ASSERT_TRUE(decoder.waitForFrame(10s));
    ASSERT_TRUE(decoder.takeFrame(f));
    EXPECT_EQ(f.width, 640);
}

TEST(VideoDecoder, DestroyedWhileOpeningOrWithAFullQueueStopsAtOnce) {
    { VideoDecoder decoder(fixture("clip.mp4"), {}); }
    {
        VideoDecoder decoder(fixture("clip.mp4"), {});
        // Nothing takes the picture, so the decoder is destroyed with its queue still holding
        // some.
        ASSERT_TRUE(decoder.waitForFrame(10s));
    }
}

}  // namespace
