#include "src/events/MouseEventTargets.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "src/events/MouseEventComponent.h"

namespace NuvUtils::Events {
namespace {

// Outlives the registry (forgotten with the engine's state), so that a registry made again
// never repeats a generation that facts were kept under.
std::uint64_t registryGeneration = 1;

struct Registry {
    Registry() { ++registryGeneration; }
    ~Registry() { ++registryGeneration; }
    std::unordered_map<const engine::GameObject*, MouseEventTargets::Target> targets;
};

Registry& registry() {
    return engine::StaticSlot<Registry>::get();
}

}  // namespace

MouseEventComponent* MouseEventTargets::Target::first() const {
    for (const auto& ref : components_) {
        if (MouseEventComponent* c = ref.get()) {
            return c;
        }
    }
    return nullptr;
}

void MouseEventTargets::Target::findRenderer() {
    // Components are only ever appended, so the first renderer stays first until it goes.
    renderer_ = object_->GetComponent<engine::Renderer>();
}

void MouseEventTargets::add(MouseEventComponent& component) {
    Registry& r = registry();
    const engine::GameObject& object = component.gameObject();
    Target& target = r.targets.try_emplace(&object, object).first->second;
    auto listed = [&target](const engine::Component* c) {
        return std::any_of(target.components_.begin(), target.components_.end(),
                           [c](const auto& ref) { return ref.get() == c; });
    };
    // Keep the object's component order, whatever order they came alive in.
    std::vector<engine::Ref<MouseEventComponent>> ordered;
    for (const auto& c : object.components()) {
        if (c.get() == &component || listed(c.get())) {
            ordered.emplace_back(dynamic_cast<MouseEventComponent*>(c.get()));
        }
    }
    target.components_ = std::move(ordered);
    ++registryGeneration;
}

void MouseEventTargets::remove(MouseEventComponent& component) {
    if (!engine::StaticSlot<Registry>::exists()) {
        return;
    }
    Registry& r = registry();
    auto it = r.targets.find(&component.gameObject());
    if (it == r.targets.end()) {
        return;
    }
    auto& list = it->second.components_;
    std::erase_if(list, [&component](const auto& ref) { return !ref || ref.get() == &component; });
    if (list.empty()) {
        r.targets.erase(it);
    }
    ++registryGeneration;
}

MouseEventTargets::Target* MouseEventTargets::find(const engine::GameObject& object) {
    Registry& r = registry();
    auto it = r.targets.find(&object);
    return it == r.targets.end() ? nullptr : &it->second;
}

std::uint64_t MouseEventTargets::generation() {
    return registryGeneration;
}

}  // namespace NuvUtils::Events
