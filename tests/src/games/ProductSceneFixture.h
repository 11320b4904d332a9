#pragma once

#include "tests/src/games/GameChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Module.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLocator.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Module.h"
#include "src/events/Module.h"
#include "src/games/Module.h"
#include "src/gameutil/GameUtilComponents.h"
#include "src/menus/Module.h"
#include "src/shell/MovieConfig.h"
#include "src/sound/Module.h"
#include "src/sound/SoundManager.h"
#include "src/visual/Module.h"

namespace games_test {

// A game scene of the sample product as the build assembles it (scene files with their
// pictures and sounds), played in the harness: the outro requests its end makes, lives,
// touches on objects.
class ProductSceneFixture : public ::testing::Test {
  protected:
    static std::string productContentDir() {
        const char* build = std::getenv("NUV_BUILD_DIR");
        return std::string(build ? build : ".") + "/content";
    }
    static engine::testing::Harness::Options productContent() {
        engine::testing::Harness::Options options;
        options.contentDir = productContentDir();
        return options;
    }

    ProductSceneFixture() : h(productContent()) {
        engine::scene::registerModule();
        engine::physics::registerModule();
        engine::render::registerModule();
        engine::audio::registerModule();
        engine::tween::registerModule();
        NuvUtils::Events::registerModule();
        NuvUtils::Visual::registerModule();
        NuvUtils::Sound::registerModule();
        NuvUtils::Interface::registerModule();
        NuvUtils::GameUtil::RegisterGameUtilComponents();
        NuvUtils::Games::registerModule();
        NuvUtils::MovieConfig::requestCreated().add([this](const NuvUtils::MovieConfig& request) {
            outros.push_back(request.targetMovie);
        });
        h.registerScene("Interface", [](engine::Scene&) {});
        engine::ProjectSettings project;
        if (std::filesystem::exists(productContentDir() + "/project.json") &&
            project.load(productContentDir() + "/project.json")) {
            engine::SortingLayer::setLayers(project.sortingLayers);
        }
    }

    // Loads the scene without running a frame: the game starts in the next step.
    bool open(const std::string& scene, int seed) {
        if (!std::filesystem::exists(productContentDir() + "/scenes/" + scene + ".json")) {
            return false;
        }
        // Only the game's own scene: its end then cannot leave it (the player and the menu are
        // unknown), so a test can still read the game after it ended.
        std::string file = productContentDir() + "/scenes/" + scene + ".json";
        h.registerScene(
            scene, [file](engine::Scene& target) { engine::SceneFile::loadInto(target, file); });
        engine::Random::InitState(seed);
        h.loadScene(scene);
        return engine::SceneManager::activeSceneName() == scene;
    }

    // Clicks the screen point of an object's collider.
    void touch(engine::GameObject& object) { touchObject(h, object); }
    int lifeCount() { return heartsShown(); }
    static bool playing(const std::string& clipName) { return soundPlaying(clipName); }

    engine::testing::Harness h;
    std::vector<std::string> outros;
};

#define OPEN_PRODUCT_SCENE(scene, seed)                                   \
    if (!open(scene, seed)) {                                             \
        GTEST_SKIP() << "no assembled content in " << productContentDir() \
                     << " (the content tools are missing)";               \
    }

}  // namespace games_test
