#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesToWait = 0;
};

struct SceneState {
    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> active = makeLoaded("");
    std::unique_ptr<Scene> kept = makeLoaded("DontDestroyOnLoad");
    std::optional<Pending> pending;
    Event<const std::string&> loading, loaded, unloaded;

    static std::unique_ptr<Scene> makeLoaded(const std::string& name) {
        auto s = std::make_unique<Scene>(name);
        s->markLoaded();
        return s;
    }
};

SceneState& state() { return StaticSlot<SceneState>::get(); }

void destroyRoots(Scene& scene) {
    // Callbacks first for every root, so OnDestroy of one may still see the others.
    for (size_t i = 0; i < scene.roots().size(); ++i) {
        Lifecycle::destroyTree(*scene.roots()[i]);
    }
}
}  // namespace

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
    state().builders[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) { return state().builders.count(name) > 0; }

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : state().builders) {
        out.push_back(name);
    }
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!hasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    state().pending = Pending{name, nullptr, 0};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    state().pending = Pending{name, op, 1};
    return op;
}

std::string SceneManager::activeSceneName() { return state().active->name(); }
Scene* SceneManager::activeScene() { return state().active.get(); }
Scene& SceneManager::keptScene() { return *state().kept; }
bool SceneManager::switchPending() { return state().pending.has_value(); }

Event<const std::string&>& SceneManager::sceneLoading() { return state().loading; }
Event<const std::string&>& SceneManager::sceneLoaded() { return state().loaded; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return state().unloaded; }

void SceneManager::processPendingSwitch() {
    auto& s = state();
    if (!s.pending) {
        return;
    }
    if (s.pending->framesToWait > 0) {
        // An asynchronous load reads its data during this frame and switches on the next.
        s.pending->framesToWait--;
        if (s.pending->operation) {
            s.pending->operation->setProgress(0.9f);
        }
        return;
    }
    Pending p = std::move(*s.pending);
    s.pending.reset();
    s.loading.invoke(p.name);

    // The old scene stays active while its objects go, so OnDestroy code that creates objects
    // (a singleton fetched on the way out) has a scene to put them in; they go with it.
    Scene& leaving = *s.active;
    while (!leaving.roots().empty()) {
        destroyRoots(leaving);
        leaving.roots_.clear();
    }
    std::string oldName = leaving.name();
    s.active.reset();
    if (!oldName.empty()) {
        s.unloaded.invoke(oldName);
    }

    s.active = std::make_unique<Scene>(p.name);
    Scene& scene = *s.active;
    // Objects created while the builder runs stay asleep, then wake in order.
    try {
        s.builders[p.name](scene);
    } catch (const std::exception& e) {
        Debug::LogError("Scene '" + p.name + "' failed to load: " + e.what());
    }
    scene.loaded_ = true;
    for (size_t i = 0; i < scene.roots_.size(); ++i) {
        Lifecycle::wakeTree(*scene.roots_[i]);
    }
    s.loaded.invoke(p.name);
    if (p.operation) {
        p.operation->finish();
    }
}

void SceneManager::unloadAll() {
    auto& s = state();
    s.pending.reset();
    destroyRoots(*s.active);
    destroyRoots(*s.kept);
    s.active = SceneState::makeLoaded("");
    s.kept = SceneState::makeLoaded("DontDestroyOnLoad");
}

}  // namespace engine
