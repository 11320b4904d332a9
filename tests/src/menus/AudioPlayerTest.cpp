/*
 * Drives the song player with real audio: short songs are written to the content directory, a
 * scene with one player and its controls is built, and clicks, slider values and simulated time
 * are applied to it. What the player reads at its start, such as the stored volume or the song
 * index, has to be set before open(), which loads the scene and steps it once. The checks then
 * read the player's sound, the buttons' active state, the stored settings and the navigation
 * starts that the fixture records.
 */
#include "src/menus/AudioPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Module.h"
#include "engine/core/Screen.h"
#include "engine/render/Module.h"
#include "engine/scene/Module.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Module.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/AudibleSound.h"
#include "src/visual/ObjectSequence.h"
#include "tests/src/menus/MainMenuFixture.h"

namespace menus_test {
namespace {

using NuvUtils::Interface::AudioPlayer;
using ::testing::Contains;
using ::testing::ElementsAre;

// Expected places are fractions of this length, so 0.75 of the seek bar is 1.5 s.
constexpr float kSongSeconds = 2;

// A mono 16-bit WAV file of a quiet tone.
void writeSong(const std::string& path, float seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const uint32_t rate = 8000;
    // Two seconds give 16000 samples, so the data chunk holds 32000 bytes and the RIFF size field
    // is 32036.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers copy an integer's bytes as they lie in memory. WAV fields are little-endian, so
    // the host has to be little-endian too.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size leaves out the first eight bytes of the file: 36 more header bytes follow, then two
    // bytes per sample.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The sign flips after 20 samples, so one wave takes 40 samples, which is 200 Hz at this
        // rate.
        u16(static_cast<uint16_t>((i / 20) % 2 ? 1000 : -1000));
    }
}

engine::ui::Button& uiButton(const char* name, engine::GameObject& canvas, engine::Vector2 at) {
    auto& go = engine::GameObject::Create(name, &canvas.transform());
    auto& rect = engine::ui::RectTransform::Ensure(go);
    rect.anchoredPosition(at);
    rect.sizeDelta({120, 80});
    go.AddComponent<engine::ui::Image>();
    return go.AddComponent<engine::ui::Button>();
}

// The width of 800 is repeated in seekPoint(), so the two have to change together.
engine::ui::Slider& slider(const char* name, engine::GameObject& canvas, engine::Vector2 at) {
    auto& go = engine::GameObject::Create(name, &canvas.transform());
    auto& rect = engine::ui::RectTransform::Ensure(go);
    rect.anchoredPosition(at);
    rect.sizeDelta({800, 40});
    go.AddComponent<engine::ui::Image>();
    return go.AddComponent<engine::ui::Slider>();
}

// The song scene: the picture with one look per song, the three buttons, the volume slider,
// the seek bar and a sprite back button; songs 1 and 2 of two seconds in the resources.
class AudioPlayerTest : public MenusFixture {
  protected:
    AudioPlayerTest() {
        engine::scene::registerModule();
        engine::render::registerModule();
        engine::ui::registerModule();
        engine::audio::registerModule();
        engine::Screen::setSize(1920, 1080);
        NuvUtils::Data::SettingsFactory::SetSettingsReference(settings);
        // Song numbers other than these have no file, which the missing song test relies on.
        for (int song : {1, 2}) {
            writeSong(h.contentDir() + "/resources/Songs/cap" + std::to_string(song) + ".wav",
                      kSongSeconds);
        }
        h.registerScene("Song", [](engine::Scene&) { buildScene(); });
    }
    // Leaves the song scene while settings still exists: a destructor's body runs before the
    // members are destroyed, and the settings factory was given a reference to that member.
    ~AudioPlayerTest() override { h.loadScene("Start"); }

    static void buildScene() {
        addCamera();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        auto& player = engine::GameObject::Create("Player").AddComponent<AudioPlayer>();
        player.playButton = &uiButton("Play", canvas, {-300, 0});
        player.pauseButton = &uiButton("Pause", canvas, {0, 0});
        player.stopButton = &uiButton("Stop", canvas, {300, 0});
        player.seekBar = &slider("Seek", canvas, {0, -300});
        player.volume = &slider("Volume", canvas, {0, 300});
        player.backBtn = &spriteButton("Back", {-7, 4, 0});
        auto& pictures = engine::GameObject::Create("Pictures");
        auto& sequence = pictures.AddComponent<NuvUtils::Visual::ObjectSequence>();
        // The order counts: the picture's index is the song number less one, so song 2 shows child
        // 1.
        for (const char* look : {"Song1", "Song2"}) {
            sequence.children.emplace_back(
                &engine::GameObject::Create(look, &pictures.transform()));
        }
        player.image = &sequence;
    }

    // The step lets the player start. Clearing starts afterwards leaves just the navigation that
    // the test itself causes. The returned reference is good while this scene stays loaded.
    AudioPlayer& open() {
        h.loadScene("Song");
        h.step();
        starts.clear();
        return *engine::GameObject::Find("Player")->GetComponent<AudioPlayer>();
    }
    // An object that isn't found counts as not shown. The object's own switch is read, not that of
    // its parents.
    static bool shown(const char* path) {
        auto* go = engine::GameObject::Find(path);
        return go && go->activeSelf();
    }
    // The screen point at a fraction of the seek bar's width.
    static engine::Vector2 seekPoint(float fraction) {
        engine::Vector2 centre =
            *engine::ScreenLocator::locate(*engine::GameObject::Find("Canvas/Seek"));
        // The centre is fraction 0.5, so 0.75 lies 200 pixels to its right and 0.9 lies 320. One
        // canvas unit is taken as one screen pixel.
        return {centre.x + (fraction - 0.5f) * 800, centre.y};
    }

    MenuSettings settings;
};

TEST_F(AudioPlayerTest, TheSongStartsByItselfAtTheStoredMovieVolume) {
    settings.movie = 0.4f;
    AudioPlayer& player = open();
    ASSERT_TRUE(player.sound);
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_EQ(player.sound->Sound()->ParentLayer()->Name(), "VOICE");
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.4f);
    EXPECT_FLOAT_EQ(player.volume->value(), 0.4f);
    // The bar is scaled in seconds, not from 0 to 1.
    EXPECT_FLOAT_EQ(player.seekBar->maxValue(), kSongSeconds);
    EXPECT_FALSE(shown("Canvas/Play"));
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_EQ(player.image->CurrentChildIndex(), 0u);
}

TEST_F(AudioPlayerTest, TheVolumeSliderSetsTheSongAndTheStoredMovieVolume) {
    AudioPlayer& player = open();
    player.volume->value(0.7f);
    EXPECT_FLOAT_EQ(settings.movie, 0.7f);
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.7f);
}

TEST_F(AudioPlayerTest, SeekingWhilePausedMovesThePlaceWithoutResuming) {
    AudioPlayer& player = open();
    // Brings the place to about 0.5 s, well away from the 1.5 s sought below.
    h.runFor(0.5f);
    ASSERT_TRUE(h.clickObject("Canvas/Pause"));
    EXPECT_TRUE(shown("Canvas/Play"));
    EXPECT_FALSE(player.sound->isPlaying());

    // Press and release are sent separately so that the seeking flag can be checked while the
    // pointer is down.
    h.pointerDown(seekPoint(0.75f));
    EXPECT_TRUE(player.seeking);
    h.pointerUp(seekPoint(0.75f));
    EXPECT_FALSE(player.seeking);
    EXPECT_NEAR(player.sound->Position(), 0.75f * kSongSeconds, 0.05f);
    EXPECT_FALSE(player.sound->isPlaying()) << "still paused";
    EXPECT_TRUE(shown("Canvas/Play"));
    EXPECT_THAT(h.logs().messages(engine::LogType::Log), Contains("should start seeking!"));
    EXPECT_THAT(h.logs().messages(engine::LogType::Log), Contains("should stop seeking!"));

    ASSERT_TRUE(h.clickObject("Canvas/Play"));
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_NEAR(player.sound->Position(), 0.75f * kSongSeconds, 0.1f) << "resumed from there";
}

TEST_F(AudioPlayerTest, SeekingWhilePlayingTimesTheEndFromTheNewPlace) {
    AudioPlayer& player = open();
    // Seeking to 0.9 reaches 1.8 s and leaves 0.2 s. The 0.4 s run passes that end, whereas an end
    // still timed from the first start would be over a second away.
    h.pointerDown(seekPoint(0.9f));
    h.pointerUp(seekPoint(0.9f));
    EXPECT_TRUE(player.sound->isPlaying());
    h.runFor(0.4f);
    EXPECT_FALSE(player.sound) << "ended 0.2 s after the seek";
    EXPECT_TRUE(shown("Canvas/Play"));
}

TEST_F(AudioPlayerTest, AfterTheEndPlayStartsTheSongFromTheBeginning) {
    AudioPlayer& player = open();
    h.runFor(kSongSeconds + 0.2f);
    EXPECT_FALSE(player.sound);
    EXPECT_TRUE(shown("Canvas/Play"));
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_FLOAT_EQ(player.seekBar->value(), 0);

    ASSERT_TRUE(h.clickObject("Canvas/Play"));
    ASSERT_TRUE(player.sound);
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_LT(player.sound->Position(), 0.1f);
    EXPECT_TRUE(shown("Canvas/Pause"));
}

TEST_F(AudioPlayerTest, StopForgetsTheSong) {
    AudioPlayer& player = open();
    // The test keeps its own handle, because the player's is empty after the stop and the sound
    // itself must be seen to have stopped.
    auto song = player.sound;
    ASSERT_TRUE(h.clickObject("Canvas/Stop"));
    EXPECT_FALSE(player.sound);
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(shown("Canvas/Play"));
}

TEST_F(AudioPlayerTest, TheBackButtonOpensTheChapterScreen) {
    open();
    ASSERT_TRUE(h.clickObject("Back"));
    EXPECT_THAT(starts, Contains("CAPITOL "));
}

TEST_F(AudioPlayerTest, TheSongIndexChoosesTheSongAndItsPicture) {
    // The index is static, so it can be chosen before the scene creates its player.
    AudioPlayer::globalIndex(2);
    AudioPlayer& player = open();
    EXPECT_EQ(player.image->CurrentChildIndex(), 1u);
    EXPECT_TRUE(shown("Pictures/Song2"));
    EXPECT_FALSE(shown("Pictures/Song1"));
    EXPECT_EQ(player.rAudio, engine::Resources::Load<engine::AudioClip>("Songs/cap2"));
}

TEST_F(AudioPlayerTest, AMissingSongIsReportedAndTheSceneStillLeads) {
    // With no clip to play the player has no sound, but its back button must still be connected.
    AudioPlayer::globalIndex(7);
    AudioPlayer& player = open();
    EXPECT_FALSE(player.sound);
    EXPECT_THAT(h.logs().messages(engine::LogType::Error),
                Contains("The song Songs/cap7 is not in the product's resources"));
    ASSERT_TRUE(h.clickObject("Back"));
    EXPECT_THAT(starts, Contains("CAPITOL "));
}

}  // namespace
}  // namespace menus_test
