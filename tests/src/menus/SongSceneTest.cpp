/*
 * Loads the built song scene from the content directory and uses it as a listener would: the song
 * starts by itself, is paused, resumed and left. The project's sorting layers are set before the
 * scene loads, and an empty chapter scene is registered for Back to lead to. Start events are
 * recorded to show what Back asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Slider.h"
#include "src/Modules.h"
#include "src/menus/AudioPlayer.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/sound/AudibleSound.h"

namespace menus_test {
namespace {

using NuvUtils::Interface::AudioPlayer;

engine::testing::Harness::Options builtContent() {
    engine::testing::Harness::Options options;
    const char* build = std::getenv("NUV_BUILD_DIR");
    // An unset variable gives a null pointer, which a std::string must not be built from, hence
    // the fallback: unset yields "./content", while "/tmp/b" yields "/tmp/b/content".
    options.contentDir = std::string(build ? build : ".") + "/content";
    return options;
}

// The sample product's song scene as the build assembles it.
TEST(SongScene, PlaysTheFirstSongAndGoesBackToTheChapterScreen) {
    engine::testing::Harness h(builtContent());
    NuvUtils::registerModules();
    std::vector<std::string> starts;
    NuvUtils::NavigationEventSystem::observed().add([&](const NuvUtils::NavigationEventParams& p) {
        starts.push_back(NuvUtils::ToString(p.targetType));
    });
    std::string content = builtContent().contentDir;
    engine::ProjectSettings project;
    ASSERT_TRUE(project.load(content + "/project.json"));
    engine::SortingLayer::setLayers(project.sortingLayers);
    h.registerScene("Interface_Capitol", [](engine::Scene&) {});
    h.registerScene("SongPlayer", [content](engine::Scene& target) {
        engine::SceneFile::loadInto(target, content + "/scenes/SongPlayer.json");
    });
    h.loadScene("SongPlayer");
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "SongPlayer");
    // The song is not started by the test; this half second gives the scene time to do it.
    h.runFor(0.5f);
    auto* player = engine::GameObject::Find("Player")->GetComponent<AudioPlayer>();
    ASSERT_NE(player, nullptr);
    // Has to end the test on failure, since the next line dereferences the sound.
    ASSERT_TRUE(player->sound);
    EXPECT_TRUE(player->sound->isPlaying());
    EXPECT_GT(player->seekBar->maxValue(), 5);
    EXPECT_TRUE(h.logs().messages(engine::LogType::Error).empty());
    EXPECT_FALSE(engine::GameObject::Find("Controls/Frame/Play")) << "hidden while it plays";

    // The two buttons take turns: Play cannot be found while the song plays, so Pause must be
    // clicked first.
    ASSERT_TRUE(h.clickObject("Controls/Frame/Pause"));
    EXPECT_FALSE(player->sound->isPlaying());
    ASSERT_TRUE(h.clickObject("Controls/Frame/Play"));
    EXPECT_TRUE(player->sound->isPlaying());

    ASSERT_TRUE(h.clickObject("Back"));
    // Looks for one match instead of comparing the whole list, so other recorded starts do not
    // matter.
    EXPECT_THAT(starts, ::testing::Contains("CAPITOL"));
}

}  // namespace
}  // namespace menus_test
