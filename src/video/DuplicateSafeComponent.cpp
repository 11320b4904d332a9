/*
 * Keeps a registry with the living instance of each concrete type. Awake enters the first instance
 * and destroys a later one, and only the entered one goes on to SafeAwake and SafeStart. Its
 * OnDestroy removes the entry, so a derived type that overrides OnDestroy has to call this one.
 */
#include "src/video/DuplicateSafeComponent.h"

#include <map>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace NuvUtils::Video {
namespace {
// The living instance of each type.
struct Instances {
    std::map<std::type_index, engine::Ref<DuplicateSafeComponent>> byType;
};
}  // namespace

void DuplicateSafeComponent::Awake() {
    auto& byType = engine::StaticSlot<Instances>::get().byType;
    // typeid(*this) gives the derived type, so different derived types do not compete. The
    // reference points into the map, and assigning to it below is what registers the instance.
    engine::Ref<DuplicateSafeComponent>& living = byType[std::type_index(typeid(*this))];
    if (living && living.get() != this) {
        engine::Debug::LogWarning("Only one " + std::string(typeid(*this).name()) +
                                      " may live at a time; removing the one on " +
                                      gameObject().name,
                                  this);
        engine::Destroy(this);
        return;
    }
    living = this;
    original_ = true;
    SafeAwake();
}

void DuplicateSafeComponent::Start() {
    if (original_) {
        SafeStart();
    }
}

void DuplicateSafeComponent::OnDestroy() {
    // The check of original_ keeps a removed duplicate from erasing the entry of the living
    // instance; exists() avoids asking for a registry that is already gone.
    if (original_ && engine::StaticSlot<Instances>::exists()) {
        engine::StaticSlot<Instances>::get().byType.erase(std::type_index(typeid(*this)));
    }
}

}  // namespace NuvUtils::Video
