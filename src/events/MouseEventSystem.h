#pragma once

#include "engine/core/GameObject.h"
#include "src/events/GenericMouseEvent.h"

namespace NuvUtils::Events {

// Pointer events of a plain scene object; listeners receive the object itself.
class MouseEventSystem : public GenericMouseEvent<engine::GameObject> {
  public:
    MouseEventSystem() = default;
    MouseEventSystem(const MouseEventSystem&) = default;
};

}  // namespace NuvUtils::Events
