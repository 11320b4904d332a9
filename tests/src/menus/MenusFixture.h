/*
 * Starts an engine run for menu tests and records what the menu code asks for. The constructor
 * registers physics and the scenes, subscribes the movie and navigation recorders, loads "Start"
 * and only then listens for scene loads, so the list of loads begins after the opening scene.
 * Tests build actions with the free helpers, open them as a chapter, and let frames run before
 * they look at a requested scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Module.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "src/menus/ActionList.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/sound/SoundManager.h"
#include "tests/src/shell/FakeLoadingScreen.h"

namespace menus_test {

using NuvUtils::MovieConfig;
using NuvUtils::NavigationEventParams;
using NuvUtils::Interface::ActionList;
using NuvUtils::Interface::ActionSubType;
using NuvUtils::Interface::ActionType;
using NuvUtils::Interface::InterfaceAction;

// The subtype defaults to PART here but to NONE in game(), so a test that needs another kind of
// movie has to pass it.
inline InterfaceAction movie(const std::string& target,
                             ActionSubType subType = ActionSubType::PART) {
    return InterfaceAction(ActionType::MOVIE, target, subType);
}
inline InterfaceAction game(const std::string& target,
                            ActionSubType subType = ActionSubType::NONE) {
    return InterfaceAction(ActionType::GAME, target, subType);
}
inline InterfaceAction none() {
    return InterfaceAction(ActionType::NONE, "wait", ActionSubType::NONE);
}

// A run with the product's scenes (each with a camera), recorders of movie requests, start
// events and scene loads, and chapters made from action lists.
class MenusFixture : public ::testing::Test {
  protected:
    explicit MenusFixture(engine::testing::Harness::Options options = {}) : h(std::move(options)) {
        engine::physics::registerModule();  // scripted clicks find colliders on screen
        for (const char* name :
             {"Start", "Interface", "Interface_Capitol", "VideoPlayer", "DifficultySelector",
              "Outro", "cap1game1", "cap1game2", "cap2game3", "cap10game3", "Game", "x1"}) {
            // The callback fills the scene when it is loaded. A camera is all it adds, so whatever
            // else a test needs in a scene it must create itself.
            h.registerScene(name, [](engine::Scene&) { addCamera(); });
        }
        MovieConfig::requestCreated().add(
            [this](const MovieConfig& request) { movies.push_back(request); });
        NavigationEventSystem::observed().add([this](const NavigationEventParams& p) {
            // Other event types pass through here too; only START is recorded, so the list shows
            // the navigations that were begun.
            if (p.type == NavigationEventParams::EventType::START) {
                // An entry is the target type's name, a space and the target: type CAPITOL with
                // target "x1" is stored as "CAPITOL x1".
                starts.push_back(NuvUtils::ToString(p.targetType) + std::string(" ") +
                                 p.navigationTarget);
            }
        });
        h.loadScene("Start");
        engine::SceneManager::sceneLoaded().add(
            [this](const std::string& name) { loaded.push_back(name); });
    }

    using NavigationEventSystem = NuvUtils::NavigationEventSystem;

    static void addCamera() {
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.transform().position({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
    }
    // Registers a chapter and opens it at its first action.
    static ActionList& openChapter(std::vector<InterfaceAction> actions) {
        // The new chapter's index has to be made current before currentChapter() is called,
        // because that call takes no index and returns whichever chapter is current. The result is
        // a reference to the chapter itself, so a test acts on the same object as the menu code.
        int index = ActionList::AddCapitol(std::move(actions));
        ActionList::currentChapterIndex(index);
        ActionList::currentChapter()->Reset();
        return *ActionList::currentChapter();
    }
    // Lets a requested scene switch take effect.
    void settle() { h.runFrames(2); }
    std::string scene() const { return engine::SceneManager::activeSceneName(); }
    // Makes every load from now on wait behind a loading screen the test never uncovers.
    static void keepNavigatorBusy() {
        NuvUtils::Navigator::getInstance().setLoadingScreenTemplate<shell_test::FakeLoadingScreen>(
            shell_test::fakeScreenTemplate());
    }
    // A sound playing on the current sound manager.
    static std::shared_ptr<NuvUtils::Sound::AudibleSound> playSound() {
        auto manager = NuvUtils::Sound::SoundManager::getInstance();
        // The clip holds 80000 samples of a constant 0.1. It is added to the manager first,
        // because Play takes what addSound returns and not the clip.
        auto clip = engine::AudioClip::Create("tone", 1, 8000, std::vector<float>(80000, 0.1f));
        return manager->Play(manager->addSound(clip));
    }

    engine::testing::Harness h;
    // The recorders append to these lists in the order the events arrive. Nothing here clears
    // them, so entries add up over one test; GoogleTest builds a new fixture for the next.
    std::vector<MovieConfig> movies;
    std::vector<std::string> starts;
    std::vector<std::string> loaded;
};

}  // namespace menus_test
