#pragma once

// Header-only: the visual helpers build on this module, so its library cannot link theirs.
// Code that uses this component links nuv_visual itself.

#include "src/events/GenericMouseEvent.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Events {

// Pointer events of an object sequence; listeners receive the object's ObjectSequence.
class SequenceMouseEvent : public GenericMouseEvent<Visual::ObjectSequence> {
  public:
    SequenceMouseEvent() = default;
    SequenceMouseEvent(const SequenceMouseEvent&) = default;
};

}  // namespace NuvUtils::Events
