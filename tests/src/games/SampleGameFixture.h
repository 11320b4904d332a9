#pragma once

#include "tests/src/games/GameChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLocator.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/shell/MovieConfig.h"
#include "src/sound/SoundManager.h"

namespace games_test {

// The sample product as the build assembles it.
inline std::string sampleContentDir() {
    const char* build = std::getenv("NUV_BUILD_DIR");
    return std::string(build ? build : ".") + "/content";
}

inline engine::testing::Harness::Options sampleContent() {
    engine::testing::Harness::Options options;
    options.contentDir = sampleContentDir();
    return options;
}

// A game of the sample product played in the harness: its scene file loaded on a seed, the
// outro requests it makes, and touches on what a child sees.
class SampleGameFixture : public ::testing::Test {
  protected:
    SampleGameFixture() : h(sampleContent()) {
        NuvUtils::registerModules();
        NuvUtils::MovieConfig::requestCreated().add([this](const NuvUtils::MovieConfig& request) {
            outros.push_back(request.targetMovie);
        });
    }

    void SetUp() override {
        if (!std::filesystem::exists(sampleContentDir() + "/scenes")) {
            GTEST_SKIP() << "no assembled content in " << sampleContentDir();
        }
    }

    // Loads the game's scene on a seed and runs its first frame.
    void play(const std::string& scene, int seed) {
        engine::SceneFile::registerFolder(sampleContentDir() + "/scenes");
        for (const char* menu : {"Interface", "VideoPlayer"}) {
            h.registerScene(menu, [](engine::Scene&) {});
        }
        engine::Random::InitState(seed);
        h.loadScene(scene);
        ASSERT_EQ(engine::SceneManager::activeSceneName(), scene);
        for (const auto& message : h.logs().messages(engine::LogType::Error)) {
            ADD_FAILURE() << message;
        }
        h.step();
    }
    template <typename G>
    G& game() {
        return *engine::GameObject::Find("Game")->GetComponent<G>();
    }
    void touch(engine::GameObject& object) { touchObject(h, object); }
    int lifeCount() { return heartsShown(); }
    static bool playing(const std::string& clipName) { return soundPlaying(clipName); }

    engine::testing::Harness h;
    std::vector<std::string> outros;
};

}  // namespace games_test
