#pragma once

// Header-only: the visual helpers build on this module, so its library cannot link theirs.
// Code that uses this component links nuv_visual itself.

#include "src/events/GenericMouseEvent.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

namespace NuvUtils::Events {

// Pointer events of a digit display; listeners receive the object's
// ObjectSequenceNumberDisplay.
class NumberDisplayMouseEvent : public GenericMouseEvent<Visual::ObjectSequenceNumberDisplay> {
  public:
    NumberDisplayMouseEvent() = default;
    NumberDisplayMouseEvent(const NumberDisplayMouseEvent&) = default;
};

}  // namespace NuvUtils::Events
