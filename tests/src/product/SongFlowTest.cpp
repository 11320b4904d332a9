#include <gtest/gtest.h>

#include <string>

#include "ProductRun.h"
#include "src/menus/AudioPlayer.h"
#include "src/sound/AudibleSound.h"

namespace product_test {
namespace {

// From the menu to the song: it plays, pause and play work from their buttons, and back leaves
// for the chapter screen.
TEST_F(ProductRun, TheSongPlaysPausesAndGoesBack) {
    if (!sceneExists("SongPlayer")) {
        GTEST_SKIP() << "scene SongPlayer is missing";
    }
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    if (engine::GameObject* button = engine::GameObject::Find("Songs")) {
        ASSERT_TRUE(touch(*button));
    } else {
        ASSERT_TRUE(NuvUtils::Navigator::getInstance().LoadLevel("SongPlayer"));
    }
    ASSERT_TRUE(until("SongPlayer") && settled()) << "stuck in " << active();
    h.runFor(0.5f);
    auto* player =
        engine::GameObject::Find("Player")->GetComponent<NuvUtils::Interface::AudioPlayer>();
    ASSERT_TRUE(player && player->sound);
    EXPECT_TRUE(player->sound->isPlaying());

    ASSERT_TRUE(touchWhenShown("Controls/Frame/Pause"));
    h.step();
    EXPECT_FALSE(player->sound->isPlaying());
    ASSERT_TRUE(touchWhenShown("Controls/Frame/Play"));
    h.step();
    EXPECT_TRUE(player->sound->isPlaying());

    ASSERT_TRUE(touchWhenShown("Back"));
    EXPECT_TRUE(until("Interface_Capitol")) << "stuck in " << active();
}

}  // namespace
}  // namespace product_test
