#include "src/shell/NavigationEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "src/shell/NavigationEventManager.h"
#include "src/shell/Navigator.h"

namespace NuvUtils {
namespace {
// Old hubs stay alive while someone (the navigator) still holds them, so the current one is
// shared rather than owned here alone.
struct HubState {
    std::shared_ptr<NavigationEventSystem> current;
    engine::Event<const NavigationEventParams&> observed;
};
HubState& state() {
    return engine::StaticSlot<HubState>::get();
}
}  // namespace

std::shared_ptr<NavigationEventSystem> NavigationEventSystem::getInstance() {
    auto& s = state();
    if (!s.current) {
        s.current = std::make_shared<NavigationEventSystem>();
    }
    // Keep a local owner: creating the manager may reset the hub in unusual engine states.
    std::shared_ptr<NavigationEventSystem> hub = s.current;
    hub->checkOrCreateManager();
    return hub;
}

std::shared_ptr<NavigationEventSystem> NavigationEventSystem::instance() {
    return state().current;
}

engine::Event<const NavigationEventParams&>& NavigationEventSystem::observed() {
    return state().observed;
}

void NavigationEventSystem::reset() {
    auto& s = state();
    if (s.current) {
        s.current->NavigationStartEvent.clear();
        s.current->NavigationCompleteEvent.clear();
        s.current->manager.reset();
    }
    s.current = std::make_shared<NavigationEventSystem>();
}

void NavigationEventSystem::checkOrCreateManager() {
    if (manager) {
        return;
    }
    // While a scene switch tears the old scene down there is no active scene to hold the
    // manager; the next fetch in the new scene creates it.
    if (!engine::SceneManager::activeScene()) {
        return;
    }
    engine::GameObject& go = engine::GameObject::Create("NAVIGATION_EVENT_MANAGER");
    manager = &go.AddComponent<NavigationEventManager>();
}

void NavigationEventSystem::dispatchNavivigationStartEvent(const NavigationEventParams& param) {
    Navigator::getInstance();
    // A copy: a listener may replace the caller's record while others still read it.
    NavigationEventParams copy = param;
    state().observed.invoke(copy);
    NavigationStartEvent.invoke(copy);
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(const NavigationEventParams& param) {
    NavigationEventParams copy = param;
    state().observed.invoke(copy);
    NavigationCompleteEvent.invoke(copy);
}

}  // namespace NuvUtils
