/*
 * Checks how an AudioSource starts, pauses, ends and is copied, and what it adds to the mix. Tests
 * on the first fixture run harness frames and compare the source's position with the time that
 * passed, which is repeatable because the silent device follows the harness clock. Tests on the
 * derived fixture run no frames; they pull samples from the system's mixer directly to see the
 * volume that results. The mixer's voice count shows whether ended or destroyed sources have been
 * let go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::audiotest::constantClip;

namespace {

// Sources on the silent device: positions follow the harness clock (1/60 s a frame).
class AudioSourceClock : public ::testing::Test {
  protected:
    // The clip is set after the component has been added to an active object, so tests start the
    // sound themselves with Play.
    AudioSource& makeSource(float seconds) {
        auto& go = GameObject::Create("speaker");
        auto& source = go.AddComponent<AudioSource>();
        source.clip(constantClip(0.5f, seconds));
        return source;
    }

    engine::testing::Harness h;
};

TEST_F(AudioSourceClock, HeadlessRunsUseTheSilentDevice) {
    EXPECT_EQ(AudioSystem::get().deviceKind(), AudioDeviceKind::Silent);
}

TEST_F(AudioSourceClock, PositionFollowsTheClockAndTheSoundEndsAfterItsLength) {
    AudioSource& source = makeSource(1.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    h.runFor(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    EXPECT_TRUE(source.isPlaying());
    // The first half second was 30 frames and this is 29 more, so the source stands at frame 59 of
    // 60 and the step below ends it.
    h.runFor(0.5f - 1.0f / 60);
    EXPECT_TRUE(source.isPlaying()) << "one frame before the end";
    h.step();
    EXPECT_FALSE(source.isPlaying());
    // An ended source is back at the start, and the mixer has let it go.
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceClock, LoopingSourceWrapsRoundAndKeepsPlaying) {
    AudioSource& source = makeSource(1.0f);
    source.loop(true);
    source.Play();
    // Two and a half seconds of a one-second loop leave the position at 0.5.
    h.runFor(2.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceClock, PauseKeepsThePositionAndUnPauseContinuesFromIt) {
    AudioSource& source = makeSource(1.0f);
    source.Play();
    h.runFor(0.3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Two seconds is longer than the clip, so the sound would have ended if the pause let time
    // count.
    h.runFor(2.0f);
    EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    h.runFor(0.6f);
    EXPECT_TRUE(source.isPlaying()) << "0.9 s played of 1 s";
    // Now 0.3 + 0.6 + 0.15 = 1.05 s have been played, past the end of the clip.
    h.runFor(0.15f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceClock, PlayContinuesFromTheTimeSetAndLeavesAPlayingSourceAlone) {
    AudioSource& source = makeSource(1.0f);
    source.time(0.75f);
    source.Play();
    h.runFor(0.1f);
    source.Play();  // no restart
    // 0.75 + 0.1; a restart by the second Play would have put the position back to 0.
    EXPECT_NEAR(source.time(), 0.85f, 1e-3f);
    h.runFor(0.16f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceClock, PlayAfterPauseResumesAndAfterStopStartsOver) {
    AudioSource& source = makeSource(1.0f);
    source.Play();
    h.runFor(0.4f);
    source.Pause();
    // Play on a paused source acts like UnPause and keeps 0.4 s. After Stop, which also clears the
    // paused state, the same call begins at 0.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-3f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_EQ(source.time(), 0.0f);
    source.Play();
    h.runFor(0.2f);
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceClock, TimeIsClampedToTheClipAndAtTheEndTheSoundEndsNextFrame) {
    AudioSource& source = makeSource(1.0f);
    source.time(-3);
    EXPECT_EQ(source.time(), 0.0f);
    source.time(5);
    EXPECT_NEAR(source.time(), 1.0f, 1e-6f);
    // The position already stands at the clip's end, so a single frame finishes the sound.
    source.Play();
    h.step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceClock, TimeScaleDoesNotSlowTheSound) {
    AudioSource& source = makeSource(1.0f);
    Time::timeScale(0.5f);
    source.Play();
    // Thirty frames are 0.5 s of real time but 0.25 s of scaled time, so the expected position
    // tells the two apart.
    h.runFrames(30);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceClock, ChangingTheClipStopsTheSource) {
    AudioSource& source = makeSource(1.0f);
    source.Play();
    h.runFor(0.2f);
    // The position belongs to the old clip, so it goes back to 0 instead of carrying 0.2 s into
    // the new one.
    source.clip(constantClip(0.1f, 2.0f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceClock, SourceWithoutClipOrOnAnInactiveObjectDoesNotPlay) {
    auto& go = GameObject::Create("speaker");
    auto& empty = go.AddComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(empty.time(), 0.0f);

    AudioSource& source = makeSource(1.0f);
    // Here the component itself is disabled. Play then refuses with a warning, unlike the case
    // above, where the clip is missing.
    source.enabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(h.logs().contains(LogType::Warning, "Cannot play a disabled audio source"));
}

TEST_F(AudioSourceClock, SwitchingOffOrDestroyingTheSourceSilencesIt) {
    AudioSource& a = makeSource(1.0f);
    AudioSource& b = makeSource(1.0f);
    a.Play();
    b.Play();
    h.step();
    EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 2u);
    a.gameObject().SetActive(false);
    // Deactivating the object stops the source at once, with no frame in between.
    EXPECT_FALSE(a.isPlaying());
    Destroy(&b.gameObject());
    // The frames give the destroyed object time to go and the mixer time to let go of both voices.
    h.runFrames(2);
    EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceClock, PlayOnAwakeStartsASourceThatHasAClipWhenSwitchedOn) {
    auto& go = GameObject::Create("speaker");
    // The object is inactive while the source is set up, so the clip is already there when the
    // source is first enabled.
    go.SetActive(false);
    auto& source = go.AddComponent<AudioSource>();
    source.clip(constantClip(0.5f, 1.0f));
    go.SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    auto& quiet = go.AddComponent<AudioSource>();
    quiet.playOnAwake = false;
    quiet.clip(constantClip(0.5f, 1.0f));
    // Switching off and on again enables a source that has a clip, so playOnAwake is the one thing
    // holding it back.
    quiet.enabled(false);
    quiet.enabled(true);
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceClock, CopiesTakeTheSettingsButNotThePlayback) {
    AudioSource& source = makeSource(1.0f);
    auto group = AudioMixerGroup::Create("music", 0.5f);
    source.volume(0.25f);
    source.loop(true);
    source.outputAudioMixerGroup(group);
    source.playOnAwake = false;
    source.Play();
    h.runFor(0.3f);
    AudioSource& copy = Instantiate(source);
    // The clip and the group are shared by the copy, not duplicated. The position starts at 0
    // although the original is 0.3 s in.
    EXPECT_EQ(copy.clip(), source.clip());
    EXPECT_EQ(copy.volume(), 0.25f);
    EXPECT_TRUE(copy.loop());
    EXPECT_EQ(copy.outputAudioMixerGroup(), group);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

// Mixing the current sources by hand shows what the device would hear.
class AudioSourceMix : public AudioSourceClock {
  protected:
    // Returns left and right floats in turn. No harness frame runs, so the volumes can be read
    // without the clock moving the voices.
    std::vector<float> mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        AudioSystem::get().mixer().mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioSourceMix, SourceAndGroupVolumesMultiply) {
    AudioSource& source = makeSource(1.0f);  // samples of 0.5
    auto group = AudioMixerGroup::Create("sfx", 0.4f);
    source.outputAudioMixerGroup(group);
    source.volume(0.5f);
    source.Play();
    auto out = mix(16);
    // 0.5 * 0.5 * 0.4 = 0.1. The clip is mono, so both channels get the same value.
    EXPECT_NEAR(out[0], 0.5f * 0.5f * 0.4f, 1e-6f);
    EXPECT_NEAR(out[1], 0.5f * 0.5f * 0.4f, 1e-6f);
    // A change of the group's volume reaches the playing source at once.
    group->volume(1.0f);
    out = mix(16);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    group->volume(0);
    out = mix(16);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioSourceMix, VolumesAreClampedToZeroToOne) {
    AudioSource& source = makeSource(1.0f);
    source.volume(3);
    EXPECT_EQ(source.volume(), 1.0f);
    source.volume(-1);
    EXPECT_EQ(source.volume(), 0.0f);
    // The limits hold for the volume given at creation as well as for one set later.
    auto group = AudioMixerGroup::Create("g", 2.0f);
    EXPECT_EQ(group->volume(), 1.0f);
    group->volume(-0.5f);
    EXPECT_EQ(group->volume(), 0.0f);
}

TEST_F(AudioSourceMix, PausedAndStoppedSourcesAreSilentAndSourcesAddUp) {
    AudioSource& a = makeSource(1.0f);
    AudioSource& b = makeSource(1.0f);
    a.volume(0.5f);
    a.Play();
    b.Play();
    // Source a gives 0.5 * 0.5 = 0.25 and b, at full volume, 0.5. Silencing them one after the
    // other shows which part each had in the sum.
    EXPECT_NEAR(mix(4)[0], 0.25f + 0.5f, 1e-6f);
    a.Pause();
    EXPECT_NEAR(mix(4)[0], 0.5f, 1e-6f);
    b.Stop();
    EXPECT_EQ(mix(4)[0], 0.0f);
}

}  // namespace
