#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/ConnectivityChecker.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/Navigator.h"
#include "src/shell/VideoNames.h"

namespace product_test {

namespace fs = std::filesystem;

// The sample product as the build assembles it.
inline std::string assembledContent() {
    const char* build = std::getenv("NUV_BUILD_DIR");
    return fs::absolute(std::string(build ? build : ".") + "/content").string();
}

inline bool sceneExists(const std::string& scene) {
    return fs::exists(assembledContent() + "/scenes/" + scene + ".json");
}

// The whole product in the harness: the assembled content seen through a folder of its own
// whose streaming folder holds a short generated video under every name a flow plays, network
// checks pointed at a closed local port, the first scene Start.json. Scenes that have not been
// written yet are plain scenes with a camera, so a flow can still pass through them. With a
// `dataFolder` the run keeps its save files there, so a second run finds the first one's.
class ProductSession {
  public:
    explicit ProductSession(const std::string& dataFolder = {})
        : content_(makeContent()), h(options(content_)) {
        if (!dataFolder.empty()) {
            engine::Application::setDocumentsPath(dataFolder + "/documents");
            engine::Application::setPersistentDataPath(dataFolder + "/data");
        }
        NuvUtils::registerModules();
        for (const char* key : NuvUtils::Data::ConnectivityChecker::ADDRESS_SETTINGS) {
            NuvUtils::ProductSettings::Override(key, "http://127.0.0.1:9/");
        }
        NuvUtils::ProductSettings::Override("publisherWebSiteUrl", "http://127.0.0.1:9");
        NuvUtils::ProductSettings::Override("publisherServiceUrl", "http://127.0.0.1:9");
        NuvUtils::MovieConfig::requestCreated().add([this](const NuvUtils::MovieConfig& request) {
            movies.push_back(request.targetMovie);
        });
        engine::SceneManager::sceneLoaded().add(
            [this](const std::string& name) { scenes.push_back(name); });
        engine::SceneFile::registerFolder(assembledContent() + "/scenes");
        for (const char* scene : {"Interface", "Interface_Capitol", "DifficultySelector"}) {
            if (!sceneExists(scene)) {
                h.registerScene(scene, [](engine::Scene&) {
                    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
                });
            }
        }
        engine::ProjectSettings project;
        if (project.load(assembledContent() + "/project.json")) {
            engine::SortingLayer::setLayers(project.sortingLayers);
        }
        for (const char* movie : {"logo.mp4", "intro.mp4"}) {
            stage(movie);
        }
    }
    ~ProductSession() {
        std::error_code ec;
        fs::remove_all(content_, ec);
    }
    ProductSession(const ProductSession&) = delete;

  private:
    static engine::testing::Harness::Options options(const std::string& content) {
        engine::testing::Harness::Options o;
        o.contentDir = content;
        return o;
    }
    static std::string makeContent() {
        std::string dir = (fs::temp_directory_path() / "nuv-product-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) {
            throw std::runtime_error("cannot make a content folder");
        }
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(assembledContent(), ec)) {
            if (entry.path().filename() == "streaming") {
                continue;  // the flows' own short videos
            }
            fs::create_symlink(entry.path(), dir + "/" + entry.path().filename().string(), ec);
        }
        fs::create_directories(dir + "/streaming", ec);
        return dir;
    }

  public:
    // Puts a short generated video into the streaming folder under `name`: "tiny.mp4" (0.3 s)
    // for videos a flow only passes through, "short.mp4" (1 s) where it presses a button.
    void stage(const std::string& name, const std::string& source = "tiny.mp4") {
        fs::copy_file(std::string(NUV_MEDIA_FIXTURES) + "/" + source,
                      content_ + "/streaming/" + name, fs::copy_options::overwrite_existing);
    }

    static std::string active() { return engine::SceneManager::activeSceneName(); }

    // Runs frames until `done` holds. The player copies some videos on a transfer thread that
    // the manual clock does not pace, so the limit is wall-clock time.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 20) {
        return h.runUntilInRealTime(done, realSeconds);
    }
    bool until(const std::string& scene) {
        return stepUntil([&] { return active() == scene; });
    }
    // Runs until no scene load is under way (the loading screen has faded out).
    bool settled() {
        return stepUntil([] { return !NuvUtils::Navigator::getInstance().isLoading(); });
    }

    // Start-up through the logo to the main menu, through the intro too when the menu plays it
    // on its first visit.
    bool startToMenu() {
        h.loadScene("Start");
        if (!(until("VideoPlayer") && until("Interface") && settled())) {
            return false;
        }
        h.runFrames(3);
        if (active() == "VideoPlayer" || NuvUtils::Navigator::getInstance().isLoading()) {
            return until("Interface") && settled();
        }
        return true;
    }

    // The game's button on the menu pressed, or while the menu has no such button, the game's
    // intro requested as the button does and the player opened.
    bool requestIntro(int chapter, int game, const std::string& scene) {
        std::string intro = NuvUtils::VideoNames::gameIntro(chapter, game);
        stage(intro);
        if (engine::GameObject* button = engine::GameObject::Find(scene)) {
            return touch(*button);
        }
        NuvUtils::MovieConfig::Create(intro, scene, "Interface", true, true, true, false, false,
                                      NuvUtils::MovieConfig::MovieType::NORMAL, true);
        return NuvUtils::Navigator::getInstance().LoadLevel("VideoPlayer");
    }

    // Touches what a child sees: the screen point of an object.
    bool touch(const engine::GameObject& object) {
        auto point = engine::ScreenLocator::locate(object);
        if (!point) {
            return false;
        }
        h.click(*point);
        return true;
    }
    // Touches the visible object of that name once it is on screen and no loading screen
    // covers it.
    bool touchWhenShown(const std::string& name, double realSeconds = 20) {
        engine::GameObject* found = nullptr;
        bool shown = stepUntil(
            [&] {
                found = engine::GameObject::Find(name);
                return found && found->activeInHierarchy() &&
                       !NuvUtils::Navigator::getInstance().isLoading() &&
                       engine::ScreenLocator::locate(*found);
            },
            realSeconds);
        return shown && touch(*found);
    }

    std::string content_;
    engine::testing::Harness h;
    std::vector<std::string> movies;
    std::vector<std::string> scenes;
};

// A test of the whole product; skipped when the build made no content.
class ProductRun : public ::testing::Test, public ProductSession {
  protected:
    void SetUp() override {
        if (!sceneExists("Start")) {
            GTEST_SKIP() << "no assembled content in " << assembledContent();
        }
    }
};

}  // namespace product_test
