#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventComponent.h"

namespace NuvUtils::Events {

// A pointer event component whose listeners receive a `T` of its object as the event's
// target: the object itself (T = GameObject) or one of its components. An object takes part
// in pointer events by carrying a 2D collider and one of these; its owner subscribes to
// `MouseEvent`.
template <typename T>
class GenericMouseEvent : public MouseEventComponent {
  public:
    // A listener of MouseEvent.
    using MouseDelegate = std::function<void(T* target, MouseEventType type)>;

    GenericMouseEvent() = default;
    GenericMouseEvent(const GenericMouseEvent&) = default;

    // The pointer events of this object, with `actualTarget` as target.
    engine::Event<T*, MouseEventType> MouseEvent;
    // What listeners receive as target, found when the component is created.
    engine::Ref<T> actualTarget;

    // Drops every listener of MouseEvent.
    void RemoveAllListeners() { MouseEvent.clear(); }

    void Awake() override {
        MouseEventComponent::Awake();
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            actualTarget = &gameObject();
        } else {
            actualTarget = GetComponent<T>();
        }
    }

  protected:
    void raise(MouseEventType type) override { MouseEvent.invoke(actualTarget.get(), type); }
};

}  // namespace NuvUtils::Events
