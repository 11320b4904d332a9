#pragma once

#include "src/events/MouseEventType.h"

namespace NuvUtils::Events {

// What the pointer processor needs of an event component: its hover flag, whether it may still
// receive events, and the delivery of one event. Event components implement it through
// MouseEventComponent, which also enters them in the registry the processor searches.
class IMouseEventSystem {
  public:
    virtual ~IMouseEventSystem() = default;
    // The pointer is over this component's object.
    virtual bool entered() const = 0;
    virtual void entered(bool value) = 0;
    // False once the component is destroyed.
    virtual bool canProces() const = 0;
    // Delivers one event to the component's listeners.
    virtual void dispatchMouse(MouseEventType type) = 0;
};

}  // namespace NuvUtils::Events
