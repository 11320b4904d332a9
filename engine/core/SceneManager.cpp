#include "engine/core/SceneManager.h"

#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/ExceptionBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesToWait = 0;
    // Asynchronous loads this one overtook: they end when it does, so their waiters wake.
    std::vector<std::shared_ptr<AsyncOperation>> overtaken;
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

SceneState& state() {
    return StaticSlot<SceneState>::get();
}

std::vector<Ref<GameObject>> rootHandles(const Scene& scene) {
    std::vector<Ref<GameObject>> out;
    out.reserve(scene.roots().size());
    for (const auto& root : scene.roots()) {
        out.emplace_back(root.get());
    }
    return out;
}

// Hands the pages of freed pictures back to the system: the allocator would otherwise keep
// them for later allocations, and the resident size would stay at the largest scene's.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void destroyTrees(const std::vector<Ref<GameObject>>& roots) {
    // Callbacks first for every root, so OnDestroy of one may still see the others.
    for (const Ref<GameObject>& root : roots) {
        if (root && !root->isDestroying()) {
            Lifecycle::destroyTree(*root);
        }
    }
}

void wakeRoots(Scene& scene) {
    for (const Ref<GameObject>& root : rootHandles(scene)) {
        if (root) {
            Lifecycle::wakeTree(*root);
        }
    }
}

// Replaces the pending switch; an asynchronous load it replaces ends with the new one.
void setPending(Pending next) {
    auto& pending = state().pending;
    if (pending) {
        next.overtaken = std::move(pending->overtaken);
        if (pending->operation) {
            pending->operation->markSuperseded();
            next.overtaken.push_back(std::move(pending->operation));
        }
    }
    pending = std::move(next);
}
}  // namespace

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
    state().builders[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) {
    return state().builders.count(name) > 0;
}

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
    setPending(Pending{name, nullptr, 0, {}});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    setPending(Pending{name, op, 1, {}});
    return op;
}

std::string SceneManager::activeSceneName() {
    return state().active->name();
}
Scene* SceneManager::activeScene() {
    return state().active.get();
}
Scene& SceneManager::keptScene() {
    return *state().kept;
}
bool SceneManager::switchPending() {
    return state().pending.has_value();
}

Event<const std::string&>& SceneManager::sceneLoading() {
    return state().loading;
}
Event<const std::string&>& SceneManager::sceneLoaded() {
    return state().loaded;
}
Event<const std::string&>& SceneManager::sceneUnloaded() {
    return state().unloaded;
}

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
    s.loading.raise(p.name);

    // The old scene stays active while its objects go, so OnDestroy code that creates objects
    // (a singleton fetched on the way out) has a scene to put them in; they go with it.
    Scene& leaving = *s.active;
    while (!leaving.roots().empty()) {
        std::vector<Ref<GameObject>> roots = rootHandles(leaving);
        destroyTrees(roots);
        for (const Ref<GameObject>& root : roots) {
            if (root) {
                std::unique_ptr<GameObject> doomed = leaving.roots_.take(*root);
            }
        }
    }
    std::string oldName = s.active->name();

    // The new scene is active from here on, before its objects exist: code run by the
    // unloaded listeners that creates objects puts them there, and they wake with the scene.
    s.active = std::make_unique<Scene>(p.name);
    if (!oldName.empty()) {
        s.unloaded.raise(oldName);
    }
    Scene& scene = *s.active;
    // Objects created while the builder runs stay asleep, then wake in order.
    try {
        s.builders[p.name](scene);
    } catch (const std::exception& e) {
        Debug::LogError("Scene '" + p.name + "' failed to load: " + e.what());
    } catch (...) {
        Debug::LogError("Scene '" + p.name + "' failed to load: " +
                        ExceptionBoundary::message(std::current_exception()));
    }
    scene.loaded_ = true;
    wakeRoots(scene);
    s.loaded.raise(p.name);
    // What the old scene alone used is no longer held by anything but the cache; what the
    // new one shares with it was taken again by the new objects and stays.
    if (Resources::UnloadUnused() > 0) {
        returnFreedMemory();
    }
    if (p.operation) {
        p.operation->finish();
    }
    for (const auto& op : p.overtaken) {
        op->finish();
    }
}

void SceneManager::unloadAll() {
    auto& s = state();
    s.pending.reset();
    destroyTrees(rootHandles(*s.active));
    destroyTrees(rootHandles(*s.kept));
    s.active = SceneState::makeLoaded("");
    s.kept = SceneState::makeLoaded("DontDestroyOnLoad");
}

}  // namespace engine
