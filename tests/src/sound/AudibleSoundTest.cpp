/*
 * Follows single played sounds from Play to completion, pause, stop, clean-up and re-use, as seen
 * through the SoundManager. Playing a sound yields a shared AudibleSound that the manager keeps in
 * a list of currently playing sounds and in a longer-lived persistent list; the tests check both
 * lists along with the audio sources on the target object. Time is simulated, so checks just
 * before and just after a sound's length show when SoundComplete is raised. Several tests also
 * cover audibles that have no source, because the clip is missing, the object is gone or the
 * source was cleaned up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/audio/Module.h"
#include "engine/core/Resources.h"
#include "src/sound/SoundManager.h"
#include "tests/src/sound/SoundTestSupport.h"

using namespace soundtest;
using engine::LogType;

namespace {

using AudibleSoundTest = SoundTest;

// A 16-bit mono PCM WAV file of `frames` frames at `rate`.
void writeWav(const std::filesystem::path& file, int rate, int frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per frame: 16 bits, one channel. 2400 frames make 4800 bytes.
    uint32_t bytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes of tag and size before it: 44 bytes of header less 8 is
    // 36, so 4800 data bytes give 4836.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to the data tag.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame and bits per sample. These must agree with the rate
    // and the sample width: 8000 frames per second give 16000 bytes.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int i = 0; i < frames; ++i) {
        // A square wave with a period of 40 frames, 200 Hz at a rate of 8000. The cast keeps the
        // two's complement bits of -3000.
        u16(static_cast<uint16_t>((i % 40) < 20 ? 3000 : -3000));
    }
}

TEST_F(AudibleSoundTest, NonLoopingSoundCompletesOnceAfterItsLength) {
    auto m = mgr();
    auto s = sound("bell", 0.5f);
    auto a = m->Play(s);
    int done = 0;
    std::shared_ptr<AudibleSound> reported;
    a->SoundComplete.add([&](const std::shared_ptr<AudibleSound>& x) {
        ++done;
        reported = x;
    });
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(m->IsPlaying(s));
    EXPECT_FLOAT_EQ(a->Length(), 0.5f);
    EXPECT_EQ(a->Name(), "bell");

    // 0.45 s lies before the end of the 0.5 s clip, and the next 0.1 s crosses it. The margins
    // leave room for whole frames.
    h.runFor(0.45f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(listed(m->currentlyPlayingSounds, a));
    h.runFor(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(reported, a);
    // Runs on for four more clip lengths to catch a repeated completion.
    h.runFor(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(m->IsPlaying(s));
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, a));
    // Completion takes the audible off the playing list only; the persistent list keeps it and its
    // source.
    EXPECT_TRUE(listed(m->persistentAudibleList, a));
    EXPECT_EQ(sourcesOn(*m->DefaultObject()), 1u);  // kept for re-use
}

TEST_F(AudibleSoundTest, LoopingSoundNeverCompletes) {
    auto m = mgr();
    auto a = m->Play(sound("hum", 0.5f));
    int done = 0;
    countCompletions(a, done);
    a->loop(true);
    EXPECT_TRUE(a->loop());
    // Six clip lengths without a completion.
    h.runFor(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(listed(m->currentlyPlayingSounds, a));
}

// Pause keeps the position of 0.2 s and its argument decides whether the audible leaves the
// playing list; Stop leaves the list and rewinds to 0. In each case the run of 1 s goes past the
// original end, so a completion still pending would show up.
TEST_F(AudibleSoundTest, PauseAndStopBeforeTheEndSuppressCompletion) {
    struct Case {
        const char* name;
        std::function<void(AudibleSound&)> act;
        bool stillListed;
        float position;  // afterwards
    };
    std::vector<Case> cases = {
        {"pause, keep listed", [](AudibleSound& a) { a.Pause(false); }, true, 0.2f},
        {"pause, remove", [](AudibleSound& a) { a.Pause(true); }, false, 0.2f},
        {"stop", [](AudibleSound& a) { a.Stop(); }, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = mgr();
        auto s = sound(std::string("tone"), 0.5f);
        auto a = m->Play(s);
        int done = 0;
        countCompletions(a, done);
        h.runFor(0.2f);
        c.act(*a);
        h.runFor(1);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(a->isPlaying());
        EXPECT_FALSE(m->IsPlaying(s));  // also when still listed
        EXPECT_EQ(listed(m->currentlyPlayingSounds, a), c.stillListed);
        EXPECT_NEAR(a->Position(), c.position, 0.02f);
        // Pause and stop both keep the source; it takes CleanUp to remove it.
        EXPECT_NE(a->source.get(), nullptr);
        EXPECT_FALSE(a->dispatcher);
    }
}

TEST_F(AudibleSoundTest, PlayAfterPauseContinuesAndCompletesAfterTheRest) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 0.5f));
    int done = 0;
    countCompletions(a, done);
    h.runFor(0.2f);
    a->Pause(true);
    // Paused time does not count: 0.2 s have been played, so 0.3 s remain after this second.
    h.runFor(1);
    a->Play();
    EXPECT_TRUE(listed(m->currentlyPlayingSounds, a));
    EXPECT_NEAR(a->Position(), 0.2f, 0.02f);
    // 0.25 s is short of the remaining 0.3 s, and 0.35 s is past it.
    h.runFor(0.25f);
    EXPECT_EQ(done, 0);
    h.runFor(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(AudibleSoundTest, StoppedSoundPlaysAgainFromTheStart) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 0.5f));
    int done = 0;
    countCompletions(a, done);
    h.runFor(0.3f);
    a->Stop();
    // Play after Stop starts at 0, so the completion is due a full 0.5 s from here and not after
    // the 0.2 s that were left.
    a->Play();
    EXPECT_FLOAT_EQ(a->Position(), 0.0f);
    h.runFor(0.45f);
    EXPECT_EQ(done, 0);
    h.runFor(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(AudibleSoundTest, PlayingAPlayingSoundAgainStillCompletesOnce) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 0.5f));
    int done = 0;
    countCompletions(a, done);
    h.runFor(0.2f);
    // The second Play must not start a second completion wait next to the first.
    a->Play();
    h.runFor(2);
    EXPECT_EQ(done, 1);
}

TEST_F(AudibleSoundTest, PositionMovesTheSourceAndTheCompletion) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 0.5f));
    int done = 0;
    countCompletions(a, done);
    // Moving to 0.4 s leaves 0.1 s: nothing is due after 0.05 s, and the completion has come after
    // 0.12 s.
    a->Position(0.4f);
    EXPECT_NEAR(a->Position(), 0.4f, 1e-4f);
    h.runFor(0.05f);
    EXPECT_EQ(done, 0);
    h.runFor(0.07f);
    EXPECT_EQ(done, 1);
    // Passes the moment at which the sound would have ended without the move.
    h.runFor(1);
    EXPECT_EQ(done, 1);  // the first wait was replaced, not doubled

    // Past the end: at the end, and the completion follows in the next frame.
    auto b = m->Play(sound("click", 0.5f));
    int doneB = 0;
    countCompletions(b, doneB);
    b->Position(10);
    EXPECT_FLOAT_EQ(b->Position(), 0.5f);
    h.step();
    EXPECT_EQ(doneB, 1);
    EXPECT_FALSE(m->IsPlaying(b->Sound()));
}

TEST_F(AudibleSoundTest, LoopNeedsASource) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 0.5f));
    a->Stop();
    // CleanUp drops the source but leaves the audible usable, which gives the state tested here.
    a->CleanUp();
    h.logs().clear();
    a->loop(true);
    // The refused setting is not remembered for a later source.
    EXPECT_FALSE(a->loop());
    EXPECT_EQ(
        h.logs().messages(LogType::Error),
        std::vector<std::string>{"Cannot set loop, source does not yet exist. (Call play first)"});
    EXPECT_FLOAT_EQ(a->Position(), 0.0f);
    a->Position(0.3f);  // no source: nothing to move
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudibleSoundTest, VolumeChangeDropsAListedSoundThatLostItsSource) {
    auto m = mgr();
    auto a = m->Play(sound("tone", 5));
    // Paused but kept on the list, then stripped of its source: the list now holds an entry that
    // has nothing to set a volume on.
    a->Pause(false);
    a->CleanUp();
    EXPECT_TRUE(listed(m->currentlyPlayingSounds, a));
    size_t listeners = m->defaultLayer->VolumeChangedEvent.count();
    m->defaultLayer->Volume(0.5f);
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, a));
    // The dropped audible also removes its volume listener; otherwise the layer would go on
    // calling it.
    EXPECT_EQ(m->defaultLayer->VolumeChangedEvent.count(), listeners - 1);
}

TEST_F(AudibleSoundTest, SoundWhoseObjectIsDestroyedFallsSilentWithoutCompletion) {
    auto m = mgr();
    auto& speaker = engine::GameObject::Create("Speaker");
    auto a = m->Play(sound("tone", 0.5f), &speaker, false);
    int done = 0;
    countCompletions(a, done);
    // Takes the audio source along at once. The shared pointer keeps the audible itself alive, so
    // its methods must cope with the missing source.
    engine::DestroyImmediate(&speaker);
    EXPECT_NE(mgr(), m);  // its processor went with it and reset the manager
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->Position(), 0.0f);
    // Play only warns here; it makes no new source, unlike Play after CleanUp.
    a->Play();
    EXPECT_TRUE(
        h.logs().contains(LogType::Warning, "Dew to construcor failure sound cannot play!"));
    h.runFor(1);
    EXPECT_EQ(done, 0);
}

TEST_F(AudibleSoundTest, PlayRefusedOnAnInactiveObjectRaisesNoCompletion) {
    auto m = mgr();
    auto& speaker = engine::GameObject::Create("Speaker");
    auto s = sound("tone", 0.5f);
    // Refused from the first play, and when played again after a pause.
    speaker.SetActive(false);
    auto refused = m->Play(s, &speaker, false);
    int done = 0;
    countCompletions(refused, done);
    EXPECT_FALSE(refused->isPlaying());
    // A refused play leaves no entry on the playing list and starts no completion wait, although
    // Play still returns an audible.
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, refused));
    EXPECT_TRUE(h.logs().contains(LogType::Warning, "Cannot play a disabled audio source"));
    h.runFor(1);
    EXPECT_EQ(done, 0);

    speaker.SetActive(true);
    // The same audible recovers once its object is active, so a refusal is not final.
    refused->Play();
    EXPECT_TRUE(listed(m->currentlyPlayingSounds, refused));
    h.runFor(0.2f);
    // Stays listed while paused, so the check after the next Play shows that a refusal takes an
    // existing entry off the list.
    refused->Pause(false);
    speaker.SetActive(false);
    refused->Play();
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, refused));
    h.runFor(1);
    EXPECT_EQ(done, 0);

    // Active again, it plays the rest and reports the end once.
    speaker.SetActive(true);
    refused->Play();
    // 0.2 s were played before the pause, so the remaining 0.3 s end well within this second.
    h.runFor(1);
    EXPECT_EQ(done, 1);
}

TEST_F(AudibleSoundTest, MissingClipWarnsAndNeverPlays) {
    auto m = mgr();
    auto s = m->addSound(nullptr);
    auto a = m->Play(s);
    // A missing clip still gives a non-null audible, which callers can use without a check. It
    // enters the persistent list but gets no source.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(h.logs().messages(LogType::Warning),
              std::vector<std::string>{"Sound contruction failed!"});
    EXPECT_FALSE(a->proccessor);
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, a));
    EXPECT_TRUE(listed(m->persistentAudibleList, a));
    EXPECT_EQ(sourcesOn(*m->DefaultObject()), 0u);

    h.logs().clear();
    a->Play();
    // Playing it again gives a different warning from the one at construction.
    EXPECT_EQ(h.logs().messages(LogType::Warning),
              std::vector<std::string>{"Dew to construcor failure sound cannot play!"});
    EXPECT_FALSE(listed(m->currentlyPlayingSounds, a));
    h.runFor(1);
}

TEST_F(AudibleSoundTest, ClipsLoadFromWavResourcesAndBrokenFilesPlayNothing) {
    engine::audio::registerModule();
    auto resources = std::filesystem::path(h.contentDir()) / "resources" / "sounds";
    // The path below "resources" without its extension is the name used to load the clip:
    // "sounds/beep". 2400 frames at 8000 per second last 0.3 s.
    writeWav(resources / "beep.wav", 8000, 2400);  // 0.3 s
    std::filesystem::create_directories(resources);
    // Starts with the RIFF tag but has no valid content after it.
    std::ofstream(resources / "broken.wav") << "RIFF not really a wave file";

    auto m = mgr();
    auto beep = m->addSound(engine::Resources::Load<engine::AudioClip>("sounds/beep"));
    ASSERT_NE(beep->Clip(), nullptr);
    EXPECT_EQ(beep->Name(), "beep");
    EXPECT_NEAR(beep->Length(), 0.3f, 1e-4f);
    auto a = m->Play(beep);
    int done = 0;
    countCompletions(a, done);
    h.runFor(0.4f);
    EXPECT_EQ(done, 1);

    h.logs().clear();
    auto broken = m->addSound(engine::Resources::Load<engine::AudioClip>("sounds/broken"));
    // The load reports the file once and yields no clip. The sound is still added, and playing it
    // behaves as with a missing clip.
    EXPECT_EQ(h.logs().countContaining("broken.wav"), 1);
    EXPECT_EQ(broken->Clip(), nullptr);
    auto b = m->Play(broken);
    EXPECT_TRUE(h.logs().contains(LogType::Warning, "Sound contruction failed!"));
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudibleSoundTest, CleanUpAtTheThresholdDestroysTheSourcesOfFinishedSounds) {
    auto m = mgr();
    auto longOne = m->Play(sound("song", 60));
    auto blip = sound("blip", 0.1f);
    // With the long song this fills the persistent list to exactly 200 entries.
    for (int i = 0; i < 199; ++i) {
        m->Play(blip);
    }
    ASSERT_EQ(m->persistentAudibleList.size(), 200u);
    h.runFor(0.2f);
    // Skips the song at the front. The copied pointers keep the audibles alive after the manager
    // has dropped them, so that their sources can be checked.
    std::vector<std::shared_ptr<AudibleSound>> finished(m->persistentAudibleList.begin() + 1,
                                                        m->persistentAudibleList.end());
    EXPECT_EQ(sourcesOn(*m->DefaultObject()), 200u);

    // This play finds 200 entries and triggers the clean-up: the 199 finished audibles go, the
    // playing song stays and the new one is added, which leaves two.
    auto extra = m->Play(blip);
    EXPECT_EQ(m->persistentAudibleList,
              (std::vector<std::shared_ptr<AudibleSound>>{longOne, extra}));
    for (const auto& a : finished) {
        ASSERT_EQ(a->source.get(), nullptr);
    }
    h.step();  // destroyed components go at the end of the frame
    EXPECT_EQ(sourcesOn(*m->DefaultObject()), 2u);
    EXPECT_TRUE(longOne->isPlaying());

    // A cleaned-up audible plays again with a new source from the start.
    finished[0]->Play();
    ASSERT_NE(finished[0]->source.get(), nullptr);
    EXPECT_FLOAT_EQ(finished[0]->Position(), 0.0f);
    EXPECT_TRUE(finished[0]->isPlaying());
}

TEST_F(AudibleSoundTest, ReUseTakesTheLastIdleAudibleOnItsOwnObject) {
    auto m = mgr();
    auto s = sound("tone", 0.5f);
    auto& first = engine::GameObject::Create("First");
    auto& second = engine::GameObject::Create("Second");
    auto a1 = m->Play(s, &first, false);
    auto a2 = m->Play(s, &first, false);
    auto playing = m->Play(s, &first, false);
    h.runFor(0.3f);
    // Restarted at 0.3 s, this one is only 0.3 s into the clip when the other two have ended at
    // 0.6 s.
    playing->Stop();
    playing->Play();  // busy again, so not re-usable
    h.runFor(0.3f);
    ASSERT_FALSE(a1->isPlaying());
    ASSERT_FALSE(a2->isPlaying());

    // Re-use ignores the requested object: the audible found last in the list, a2, is returned and
    // stays on the first object.
    auto again = m->Play(s, &second, true);
    EXPECT_EQ(again, a2);
    EXPECT_EQ(again->targetObject.get(), &first);
    EXPECT_EQ(sourcesOn(second), 0u);
    EXPECT_TRUE(again->isPlaying());
    // Re-use appends the audible to the persistent list again, so that list can hold duplicates,
    // while the playing list has it once.
    EXPECT_EQ(std::count(m->persistentAudibleList.begin(), m->persistentAudibleList.end(), a2), 2);
    EXPECT_EQ(std::count(m->currentlyPlayingSounds.begin(), m->currentlyPlayingSounds.end(), a2),
              1);
    int done = 0;
    countCompletions(again, done);
    h.runFor(0.55f);
    // Despite the duplicate entry the completion is raised once.
    EXPECT_EQ(done, 1);

    // Without re-use a new audible is made even when idle ones exist.
    auto fresh = m->Play(s, &second, false);
    EXPECT_NE(fresh, a1);
    EXPECT_NE(fresh, a2);
    EXPECT_EQ(sourcesOn(second), 1u);
}

TEST_F(AudibleSoundTest, PlayWithDelayWaitsThenPlays) {
    auto m = mgr();
    auto s = sound("tone", 1);
    auto& host = engine::GameObject::Create("Host");
    auto& speaker = engine::GameObject::Create("Speaker");
    // Coroutines need a component to run on; a plain one on a separate object serves as host.
    auto& starter = host.AddComponent<engine::Component>();
    starter.StartCoroutine(m->PlayWithDelay(s, &speaker, 0.5f));
    // Without a target the sound goes to the manager's default object.
    starter.StartCoroutine(m->PlayWithDelay(s, 0.5f));
    h.runFor(0.4f);
    EXPECT_FALSE(m->IsPlaying(s));
    // At 0.6 s the delay of 0.5 s has passed for both, and the 1 s clip is still running.
    h.runFor(0.2f);
    EXPECT_EQ(sourcesOn(speaker), 1u);
    EXPECT_EQ(sourcesOn(*m->DefaultObject()), 1u);
    EXPECT_EQ(m->getAudibleSoundByName("tone").size(), 2u);
}

}  // namespace
