#include "src/shell/NavigationEventManager.h"

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "src/shell/NavigationEventSystem.h"

namespace NuvUtils {
namespace {
struct ManagerState {
    engine::Ref<NavigationEventManager> instance;
};
ManagerState& state() {
    return engine::StaticSlot<ManagerState>::get();
}
}  // namespace

NavigationEventManager* NavigationEventManager::Instance() {
    return state().instance.get();
}

void NavigationEventManager::Awake() {
    state().instance = this;
}

void NavigationEventManager::OnDestroy() {
    NavigationEventSystem::reset();
}

}  // namespace NuvUtils
