#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Events {

// A plain "done" event for its object, raised by its owner (for example at the end of an
// animation or tween configured on the object).
class ArbitraryEvent : public engine::Component {
  public:
    ArbitraryEvent() = default;
    ArbitraryEvent(const ArbitraryEvent&) = default;

    // Raised with the component's object.
    engine::Event<engine::GameObject*> Done;

    // Raises Done.
    void dispatchEvent();
};

}  // namespace NuvUtils::Events
