#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Module.h"
#include "engine/render/Camera.h"
#include "engine/render/Module.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Module.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Module.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/video/Module.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/SettingsFactory.h"
#include "src/events/Module.h"
#include "src/events/MouseEventSystem.h"
#include "src/menus/ActionList.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/Module.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/Module.h"

namespace video_test {

namespace fs = std::filesystem;
using engine::LogType;
using NuvUtils::MovieConfig;
using NuvUtils::Video::FullscreenPlayer;
using MovieType = NuvUtils::MovieConfig::MovieType;

// A media file made for the tests at build time.
inline std::string fixture(const std::string& name) {
    return std::string(NUV_MEDIA_FIXTURES) + "/" + name;
}

// The sample product's content folder (absolute: some tests change the working folder).
inline std::string productContent() {
    const char* source = std::getenv("NUV_SOURCE_DIR");
    return fs::absolute(std::string(source ? source : ".") + "/content").string();
}
// The product's player scene file.
inline std::string playerSceneFile() {
    return productContent() + "/scenes/VideoPlayer.json";
}

// The requests the system makes (the argument order of MovieConfig::Create, spelled out).
struct Request {
    std::string movie;
    std::string target;
    std::string prev;
    bool skipable = true;
    bool loadingScreen = true;
    bool controls = false;
    bool restartAndContinue = false;
    bool actionList = false;
    MovieType type = MovieType::NORMAL;
    bool hideBack = false;

    void create() const {
        MovieConfig::Create(movie, target, prev, skipable, loadingScreen, controls,
                            restartAndContinue, actionList, type, hideBack);
    }

    static Request logo() {
        return {"logo.mp4", "Interface", "Interface",
                false,      false,       false,
                false,      false,       MovieType::FORCED_TEMP_FILE,
                true};
    }
    static Request intro() { return {"intro.mp4", "Interface", "Interface"}; }
    static Request lesson(const std::string& target, bool part = true) {
        return {target + ".mp4", "", "", true, true, part, false, true};
    }
    static Request gameIntro() {
        return {"c1i1.mp4", "cap1game1", "Interface",       true, true, true,
                false,      false,       MovieType::NORMAL, true};
    }
    static Request chapterGameEnd() {
        return {"c1o1g.mp4", "Interface_Capitol", "", true, true, false, true, true};
    }
    static Request editionGameEnd() {
        return {"c1o1g.mp4", "Interface", "cap1game1",       true, true, true,
                true,        false,       MovieType::NORMAL, true};
    }
};

// Registers a chapter and opens it at `index`.
inline NuvUtils::Interface::ActionList& openChapter(
    std::vector<NuvUtils::Interface::InterfaceAction> actions, int index = 0) {
    int chapter = NuvUtils::Interface::ActionList::AddCapitol(std::move(actions));
    NuvUtils::Interface::ActionList::currentChapterIndex(chapter);
    NuvUtils::Interface::ActionList::currentChapter()->currentIndex = index;
    return *NuvUtils::Interface::ActionList::currentChapter();
}

// A run with the product's player scene, plain scenes for everywhere the player may go, the
// navigator with a real loading screen (0.5 s fades), settings in memory, and the player's
// videos in the streaming-assets folder.
class PlayerFixture : public ::testing::Test {
  protected:
    PlayerFixture() {
        engine::scene::registerModule();
        engine::physics::registerModule();
        engine::render::registerModule();
        engine::ui::registerModule();
        engine::video::registerModule();
        NuvUtils::Events::registerModule();
        NuvUtils::Shell::registerModule();
        NuvUtils::Video::registerModule();
        FullscreenPlayer::isDebug(false);
        NuvUtils::Data::SettingsFactory::SetSettingsReference(settings);
        fs::create_directories(streaming());
        // The scene is made of the product's prefabs (its pictures are left out).
        fs::create_directories(h.contentDir() + "/resources/prefabs");
        fs::copy(productContent() + "/resources/prefabs/video",
                 h.contentDir() + "/resources/prefabs/video");
        for (const char* name :
             {"Start", "Interface", "Interface_Capitol", "cap1game1", "DifficultySelector"}) {
            h.registerScene(name, [](engine::Scene&) { addCamera(); });
        }
        h.registerScene("VideoPlayer", [file = playerSceneFile()](engine::Scene& scene) {
            engine::SceneFile::loadInto(scene, file);
        });
        h.loadScene("Start");
        NuvUtils::Navigator::getInstance().setLoadingScreenTemplate<NuvUtils::LoadingScreen>(
            loadingScreenTemplate());
        engine::SceneManager::sceneLoaded().add(
            [this](const std::string& name) { loaded.push_back(name); });
    }

    std::string streaming() const { return h.contentDir() + "/streaming"; }
    // Puts a test video into the streaming-assets folder under `name`.
    void stage(const std::string& name, const std::string& source = "short.mp4") {
        fs::copy_file(fixture(source), streaming() + "/" + name,
                      fs::copy_options::overwrite_existing);
    }
    // Temporary copies in the persistent data folder.
    std::vector<std::string> tempFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(h.dataDir(), ec)) {
            std::string name = entry.path().filename().string();
            if (name.rfind("nuv_tmp", 0) == 0) {
                out.push_back(name);
            }
        }
        return out;
    }

    // Leaves a request and navigates to the player, as the requesters do; true once the
    // player scene is active.
    bool enterPlayer(const Request& request) {
        request.create();
        NuvUtils::Navigator::getInstance().LoadLevel("VideoPlayer");
        return h.runUntil([this] { return scene() == "VideoPlayer" && player(); }, 3);
    }
    // Runs frames until `done` holds, for work on other threads that the manual clock does not
    // pace (the temporary copy is fetched by a transfer thread); false after `realSeconds` of
    // wall-clock time.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 20) {
        return h.runUntilInRealTime(done, realSeconds);
    }
    // Runs until the player plays its video (which may first be copied).
    bool untilPlaying() { return stepUntil(playing); }

    // Runs until the navigation into the player has completed.
    bool settleInPlayer() {
        return h.runUntil(
            [this] { return player() && player()->sceneLoadFinished && !navigatorBusy(); }, 3);
    }
    bool runUntilScene(const std::string& name, float seconds = 6) {
        return h.runUntil([&] { return scene() == name && !navigatorBusy(); }, seconds);
    }

    // Errors on the log console, leaving out the scene's pictures (the tests run without the
    // generated content).
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const std::string& m :
             const_cast<engine::testing::Harness&>(h).logs().messages(LogType::Error)) {
            if (m.rfind("Resource not found: sprites/", 0) != 0) {
                out.push_back(m);
            }
        }
        return out;
    }

    static FullscreenPlayer* player() { return FullscreenPlayer::current(); }
    static engine::VideoPlayer* video() { return player() ? player()->video.get() : nullptr; }
    static bool playing() { return video() && video()->isPlaying(); }
    static std::string scene() { return engine::SceneManager::activeSceneName(); }
    static bool navigatorBusy() { return NuvUtils::Navigator::getInstance().isLoading(); }
    static void addCamera() {
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.transform().position({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
    }
    static std::shared_ptr<engine::Prefab> loadingScreenTemplate() {
        auto root = std::make_unique<engine::GameObject>("LoadingScreen");
        auto& background = engine::GameObject::Create("Background", &root->transform());
        auto& renderer = background.AddComponent<engine::SpriteRenderer>();
        root->AddComponent<NuvUtils::LoadingScreen>().bg = &renderer;
        return std::make_shared<engine::Prefab>(std::move(root), "test");
    }

    // Declared before the harness: the player reads them until the harness has shut down.
    FakeSettings settings;
    engine::testing::Harness h;
    std::vector<std::string> loaded;
};

}  // namespace video_test
