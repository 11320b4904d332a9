#pragma once

#include "engine/core/GameObject.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

// The object's pointer events, added when it has none yet.
inline Events::MouseEventSystem& GetOrAddMouseEvents(engine::GameObject& target) {
    if (auto* existing = target.GetComponent<Events::MouseEventSystem>()) {
        return *existing;
    }
    return target.AddComponent<Events::MouseEventSystem>();
}

}  // namespace NuvUtils::Interface
