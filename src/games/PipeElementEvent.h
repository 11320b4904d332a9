#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/games/PipeElement.h"

namespace NuvUtils::Games {

// Pointer events of a pipe cell; listeners receive the cell.
class PipeElementEvent : public Events::GenericMouseEvent<PipeElement> {
  public:
    PipeElementEvent() = default;
    PipeElementEvent(const PipeElementEvent&) = default;
};

}  // namespace NuvUtils::Games
