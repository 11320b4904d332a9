/*
 * Runs playlists against simulated time and compares the jump and completion events with the
 * sounds the manager has playing. A playlist plays one entry, waits for that sound to complete,
 * then moves to the next and raises a jump, or raises the completion event after the last. Most
 * timings sit about 0.05 s past the end of a sound, so the order of events does not hang on a
 * single frame. Pausing, stopping, jumping and refused entries are all checked by which
 * completions still move the playlist.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "src/sound/SoundPlaylist.h"
#include "tests/src/sound/SoundTestSupport.h"

using namespace soundtest;
using engine::LogType;

namespace {

// Three sounds of 0.5 s, 0.3 s and 0.2 s, and a record of the playlist's events.
class SoundPlaylistTest : public SoundTest {
  protected:
    void SetUp() override {
        sounds = {sound("one", 0.5f), sound("two", 0.3f), sound("three", 0.2f)};
        list = mgr()->createPlaylist(sounds);
        // The index is read when the event arrives, after the move: "jump 1" means the second
        // entry has become current. Starting at entry 0 raises no jump.
        list->PlaylistJump.add([this](SoundPlaylist& p) {
            events.push_back("jump " + std::to_string(p.currentSoundIndex()));
        });
        list->PlaylistComplete.add([this](SoundPlaylist&) { events.push_back("complete"); });
    }
    // Names of the sounds the manager has playing now.
    std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& a : mgr()->getAudibleSounds()) {
            // Paused audibles remain in the manager's list, so being listed is not enough to count
            // as playing.
            if (a->isPlaying()) {
                names.push_back(a->Name());
            }
        }
        return names;
    }

    std::vector<std::shared_ptr<SoundClip>> sounds;
    std::shared_ptr<SoundPlaylist> list;
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

// The sounds end at 0.5, 0.8 and 1.0 s. The checks at 0.55 and 0.85 s therefore find the second
// and the third playing, and the last run goes well past the end.
TEST_F(SoundPlaylistTest, PlaysEachSoundInTurnThenCompletesOnce) {
    EXPECT_FLOAT_EQ(list->totalLength(), 1.0f);
    EXPECT_FALSE(list->isPlaying());
    EXPECT_TRUE(playing().empty());  // nothing before Play
    list->Play();
    EXPECT_TRUE(list->isPlaying());
    EXPECT_EQ(playing(), Names{"one"});
    h.runFor(0.55f);
    EXPECT_EQ(playing(), Names{"two"});
    EXPECT_EQ(events, Names{"jump 1"});
    h.runFor(0.3f);
    EXPECT_EQ(playing(), Names{"three"});
    h.runFor(1);
    EXPECT_EQ(events, (Names{"jump 1", "jump 2", "complete"}));
    EXPECT_FALSE(list->isPlaying());
    EXPECT_TRUE(playing().empty());
    // No object was given to createPlaylist, so the playlist works through the processor on the
    // manager's player object.
    EXPECT_EQ(list->proccessor.get(),
              mgr()->DefaultObject()->GetComponent<SoundManagerEventProccessor>());

    // Play starts over from the first entry.
    list->Play();
    EXPECT_EQ(playing(), Names{"one"});
    EXPECT_EQ(list->currentSoundIndex(), 0);
}

TEST_F(SoundPlaylistTest, JumpOutsideTheEntriesIsRefusedAndChangesNothing) {
    list->Play();
    // 3 is the first index past the end, 7 is further out and -1 lies below the start. All give
    // the same message with the highest valid index.
    for (int index : {3, 7, -1}) {
        try {
            list->stopAndGoto(index);
            FAIL() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Index " + std::to_string(index) + " is out of range. Max index is: 2");
        }
    }
    // The index must be checked before the current sound is stopped; otherwise a refused jump
    // would silence the playlist.
    EXPECT_TRUE(list->isPlaying());
    EXPECT_EQ(list->currentSoundIndex(), 0);
    EXPECT_EQ(playing(), Names{"one"});
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundPlaylistTest, JumpStopsTheCurrentSoundAndGoesOnFromTheTarget) {
    list->Play();
    h.runFor(0.1f);
    list->stopAndGoto(1);
    // Exactly one jump: stopping the first sound must not count as its completion and move the
    // playlist a second time.
    EXPECT_EQ(events, Names{"jump 1"});
    EXPECT_EQ(playing(), Names{"two"});
    EXPECT_TRUE(list->isPlaying());
    h.runFor(2);
    EXPECT_EQ(events, (Names{"jump 1", "jump 2", "complete"}));
}

TEST_F(SoundPlaylistTest, PauseWithoutPausingTheSoundLetsItFinishAndStopsThere) {
    list->Play();
    auto first = mgr()->getAudibleSounds().at(0);
    int firstDone = 0;
    countCompletions(first, firstDone);
    h.runFor(0.2f);
    // The playlist stops counting as playing at once, while its sound runs on to 0.5 s. That
    // completion is still raised, but it no longer leads to the next entry.
    list->PausePlaylist(false);
    EXPECT_FALSE(list->isPlaying());
    EXPECT_EQ(playing(), Names{"one"});
    h.runFor(2);
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(playing().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->currentSoundIndex(), 0);
}

TEST_F(SoundPlaylistTest, PauseAndUnpauseResumeTheCurrentSound) {
    list->Play();
    h.runFor(0.2f);
    list->PausePlaylist(true);
    auto first = mgr()->getAudibleSounds().at(0);  // still listed while paused
    EXPECT_FALSE(first->isPlaying());
    h.runFor(2);
    EXPECT_TRUE(events.empty());
    list->UnPausePlayList(true);
    EXPECT_TRUE(first->isPlaying());
    // Paused time does not count: 0.2 + 0.25 = 0.45 s played, just short of the 0.5 s clip. The
    // next 0.1 s brings it to 0.55 s and causes the jump.
    h.runFor(0.25f);
    EXPECT_TRUE(events.empty());
    h.runFor(0.1f);
    EXPECT_EQ(events, Names{"jump 1"});
}

TEST_F(SoundPlaylistTest, UnpauseWithoutTheSoundWaitsForTheNextCompletion) {
    list->Play();
    h.runFor(0.2f);
    list->PausePlaylist(false);
    // The sound was never paused, so only the playlist needs to listen again. The clip ends at 0.5
    // s, within the 0.2 + 0.35 s run.
    list->UnPausePlayList(false);
    h.runFor(0.35f);
    EXPECT_EQ(events, Names{"jump 1"});
}

TEST_F(SoundPlaylistTest, StopEndsThePlaylistAndIsHarmlessBeforePlay) {
    // No audible exists yet, so both calls must cope with having no current sound.
    list->Stop();
    list->StopCurrent();
    EXPECT_FALSE(list->isPlaying());
    EXPECT_TRUE(playing().empty());

    list->Play();
    h.runFor(0.1f);
    list->Stop();
    EXPECT_FALSE(list->isPlaying());
    EXPECT_TRUE(playing().empty());
    h.runFor(2);
    EXPECT_TRUE(events.empty());
    // Stop let go of the sound: playing it again no longer moves the playlist on.
    list->UnPausePlayList(true);
    EXPECT_EQ(playing(), Names{"one"});
    h.runFor(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(playing().empty());
}

TEST_F(SoundPlaylistTest, EarlierEntriesPlayedAgainDoNotMoveThePlaylist) {
    // The lengths are 0.2, 1 and 0.3 s. The short first entry can be replayed and finish while the
    // long second one is still playing.
    auto shortFirst = mgr()->createPlaylist({sounds[2], sound("long", 1), sounds[1]});
    int jumps = 0;
    shortFirst->PlaylistJump.add([&](SoundPlaylist&) { ++jumps; });
    shortFirst->Play();
    auto first = mgr()->getAudibleSounds().at(0);
    h.runFor(0.25f);
    ASSERT_EQ(jumps, 1);
    first->Play();  // someone replays the first entry's audible; it ends well before "long"
    // The replay ends near 0.45 s and the long entry near 1.2 s, so at 0.75 s a second jump could
    // only come from the replay.
    h.runFor(0.5f);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(shortFirst->currentSoundIndex(), 1);
}

TEST_F(SoundPlaylistTest, EmptyPlaylistHasNoLengthAndNothingToPlay) {
    auto empty = mgr()->createPlaylist({});
    EXPECT_FLOAT_EQ(empty->totalLength(), 0.0f);
    // Play starts at entry 0, which an empty list does not have, so it throws and the playlist is
    // not marked as playing.
    EXPECT_THROW(empty->Play(), std::out_of_range);
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(SoundPlaylistTest, RefusedEntryLeavesThePlaylistStanding) {
    auto loose = std::make_shared<SoundClip>(clip("loose", 0.2f));
    auto& speaker = engine::GameObject::Create("Speaker");
    auto withLoose = mgr()->createPlaylist({loose, sounds[0]}, &speaker);
    // The processor is put on the given object when the playlist is created, before anything
    // plays.
    EXPECT_NE(speaker.GetComponent<SoundManagerEventProccessor>(), nullptr);
    int jumps = 0;
    withLoose->PlaylistJump.add([&](SoundPlaylist&) { ++jumps; });
    withLoose->Play();
    EXPECT_TRUE(
        h.logs().contains(LogType::Warning, "Cannot play loose because it's not on a layer!"));
    h.runFor(2);
    // The refused entry gives no audible, so no completion ever arrives. The playlist waits on it
    // and still reports that it is playing.
    EXPECT_EQ(jumps, 0);
    EXPECT_TRUE(withLoose->isPlaying());
    // Jumping past it plays the next entry on the playlist's object.
    withLoose->stopAndGoto(1);
    EXPECT_EQ(sourcesOn(speaker), 1u);
    EXPECT_EQ(jumps, 1);
}

}  // namespace
