#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

// Builds the objects of a scene (from a scene file, or in C++ for tests).
using SceneBuilder = std::function<void(Scene&)>;

// Switches scenes. A switch happens at the end of the frame: the previous scene's objects that
// are not kept across loads are destroyed (with OnDisable / OnDestroy), the new scene's objects
// are created and woken in order.
class SceneManager {
public:
    // Registers (or replaces) how a scene of this name is built.
    static void registerScene(const std::string& name, SceneBuilder builder);
    static bool hasScene(const std::string& name);
    static std::vector<std::string> sceneNames();

    // Switches to `name` at the end of this frame. An unknown name is logged and changes nothing.
    static void LoadScene(const std::string& name);
    // Starts an asynchronous switch that completes on a later frame; null for unknown names.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Name of the active scene ("" before the first load).
    static std::string activeSceneName();
    static Scene* activeScene();
    // The scene of objects kept across loads.
    static Scene& keptScene();
    // True while a switch is waiting for the end of the frame.
    static bool switchPending();

    // Raised when a switch starts (name of the scene being loaded).
    static Event<const std::string&>& sceneLoading();
    // Raised when a scene's objects have been woken.
    static Event<const std::string&>& sceneLoaded();
    // Raised when a scene's objects have been destroyed.
    static Event<const std::string&>& sceneUnloaded();

    // Engine use: carries out a pending switch (end of frame).
    static void processPendingSwitch();
    // Engine use: destroys every scene, kept objects too (shutdown).
    static void unloadAll();
};

}  // namespace engine
