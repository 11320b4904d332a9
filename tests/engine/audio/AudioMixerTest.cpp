/*
 * Checks the mixer that sums playing voices and queued streams into interleaved stereo floats.
 * Several tests use a mixer with a tiny sample rate and hand-made samples, so the expected output
 * can be worked out by hand. Time moves either by mixing a number of frames or by advance, which
 * takes seconds and hands back no samples. Once a mixer holds a voice, the tests touch its fields
 * under the voice's mutex. The last test goes through AudioSystem and SDL, where another thread
 * pulls the mix.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <memory>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The fields are set without the voice's mutex because no mixer has the voice yet.
std::shared_ptr<AudioVoice> playingVoice(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = std::move(clip);
    voice->loop = loop;
    voice->playing = true;
    return voice;
}

// A frame is a left and right pair, so 3 frames give 6 floats with the left channel at the even
// indices.
std::vector<float> mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // mix overwrites
    mixer.mix(out.data(), frames);
    return out;
}

// Frame 0 is 0.1 + 0.5 on the left and -0.2 + 0.5 on the right. Both clips last two frames, so the
// third is silent and the voices are dropped within the same call.
TEST(AudioMixer, StereoKeepsChannelsApartAndMonoFeedsBoth) {
    AudioMixer mixer(8);
    mixer.add(playingVoice(AudioClip::Create("lr", 2, 8, {0.1f, -0.2f, 0.3f, -0.4f})));
    mixer.add(playingVoice(AudioClip::Create("m", 1, 8, {0.5f, 0.5f})));
    auto out = mix(mixer, 3);
    const float expected[] = {0.6f, 0.3f, 0.8f, 0.1f, 0, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    EXPECT_EQ(mixer.voiceCount(), 0u) << "both voices ended";
}

TEST(AudioMixer, ClipsAtAnotherRateAreResampledLinearly) {
    // A 4 Hz ramp played at 8 Hz: every source frame lasts two output frames.
    AudioMixer mixer(8);
    // The position moves 4 / 8 = 0.5 source frames per output frame: 0, 0.5, 1, 1.5, 2, 2.5. At
    // 2.5 there is no next sample to blend with, so the last one, 0.8, is held. Six steps bring it
    // to 3, the clip's length, and the voice ends.
    auto voice = playingVoice(AudioClip::Create("ramp", 1, 4, {0.0f, 0.4f, 0.8f}));
    mixer.add(voice);
    auto out = mix(mixer, 6);
    std::vector<float> left;
    for (size_t i = 0; i < out.size(); i += 2) {
        left.push_back(out[i]);
    }
    ASSERT_EQ(left.size(), 6u);
    const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(left[i], expected[i], 1e-6f) << i;
    }
    std::lock_guard lock(voice->mutex);
    EXPECT_FALSE(voice->playing);
}

TEST(AudioMixer, LoopingVoiceWrapsWithoutAGap) {
    AudioMixer mixer(4);
    auto voice = playingVoice(AudioClip::Create("l", 1, 4, {0.1f, 0.2f, 0.3f}), true);
    mixer.add(voice);
    // Seven frames are two full passes of the three-frame clip and the first frame of a third.
    auto out = mix(mixer, 7);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << i;
    }
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixer, AdvanceMovesVoicesLikeMixingWould) {
    AudioMixer mixer(48000);
    auto voice = playingVoice(audiotest::constantClip(0.5f, 1.0f, 1, 44100));
    mixer.add(voice);
    mixer.advance(0.25);
    {
        std::lock_guard lock(voice->mutex);
        // The cursor counts frames at the clip's own 44100 Hz, not the mixer's 48000 Hz, so a
        // quarter second is 11025.
        EXPECT_NEAR(voice->cursor, 0.25 * 44100, 1e-6);
    }
    mixer.advance(0.75);
    std::lock_guard lock(voice->mutex);
    EXPECT_FALSE(voice->playing);
}

TEST(AudioMixer, StreamsPlayTheirQueueThenSilence) {
    AudioMixer mixer(4);
    auto stream = std::make_shared<AudioStream>();
    mixer.add(stream);
    const float frames[] = {0.1f, 0.2f, 0.3f, 0.4f};
    // The count is in stereo frames: four floats make two, and the third mixed frame finds the
    // queue empty.
    stream->push(frames, 2);
    stream->volume(0.5f);
    auto out = mix(mixer, 3);
    const float expected[] = {0.05f, 0.1f, 0.15f, 0.2f, 0, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    EXPECT_EQ(stream->bufferedFrames(), 0u);
}

TEST(AudioMixer, PausedStreamKeepsItsQueueAndClosedStreamIsDropped) {
    AudioMixer mixer(100);
    auto stream = std::make_shared<AudioStream>();
    mixer.add(stream);
    std::vector<float> pcm(200, 0.25f);
    stream->push(pcm.data(), 100);
    stream->paused(true);
    // At 100 Hz a playing stream would lose 50 frames here.
    mixer.advance(0.5);
    EXPECT_EQ(stream->bufferedFrames(), 100u);
    stream->paused(false);
    mixer.advance(0.255);  // 25.5 frames: 25 now, the half is owed
    EXPECT_EQ(stream->bufferedFrames(), 75u);
    mixer.advance(0.005);
    EXPECT_EQ(stream->bufferedFrames(), 74u);
    // Closing drops the stream although 74 frames are still queued.
    stream->close();
    mixer.advance(0.01);
    EXPECT_EQ(mixer.streamCount(), 0u);
}

TEST(AudioMixer, VoiceStartedAgainWhileTheMixerDropsItStaysInTheMix) {
    AudioMixer mixer(48000);
    auto voice = playingVoice(audiotest::constantClip(0.5f, 0.01f));
    mixer.add(voice);
    mixer.advance(1.0);  // ended and let go
    EXPECT_EQ(mixer.voiceCount(), 0u);
    {
        std::lock_guard lock(voice->mutex);
        voice->playing = true;
    }
    mixer.add(voice);
    // A voice the mixer already holds must not be entered twice, or it would sound at double
    // volume.
    mixer.add(voice);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

// The SDL device with the dummy driver pulls the mix on SDL's thread.
TEST(SdlAudioDevice, DummyDriverDrainsTheMixOnItsOwnThread) {
    engine::testing::Harness h;
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL reads it when its audio starts
    AudioSystem& audio = AudioSystem::get();
    ASSERT_EQ(audio.useDevice(AudioDeviceKind::Sdl), AudioDeviceKind::Sdl)
        << "SDL_AUDIODRIVER=dummy should always open";
    auto stream = std::make_shared<AudioStream>();
    std::vector<float> pcm(2 * 4800, 0.1f);
    stream->push(pcm.data(), 4800);
    audio.mixer().add(stream);
    // Wait (bounded) for SDL's thread: no playback timing is measured here.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (stream->bufferedFrames() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(stream->bufferedFrames(), 0u);
    EXPECT_GT(audio.mixer().framesMixed(), 0u);
    // AudioSystem is reached through a static accessor, so the silent device is put back before
    // the test ends.
    EXPECT_EQ(audio.useDevice(AudioDeviceKind::Silent), AudioDeviceKind::Silent);
}

}  // namespace
