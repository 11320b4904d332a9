#pragma once

// Header-only, for code that links both this module and the visual helpers (the visual
// module's registration, or the application's).

#include "engine/scene/ComponentRegistry.h"
#include "src/events/NumberDisplayMouseEvent.h"
#include "src/events/SequenceMouseEvent.h"

namespace NuvUtils::Events {

// Registers the pointer event components of object sequences and digit displays with the
// component registry. Idempotent.
inline void registerVisualMouseEvents() {
    engine::ComponentRegistry::add<SequenceMouseEvent>("SequenceMouseEvent")
        .field<bool>("hasDoubleClick", &SequenceMouseEvent::hasDoubleClick);
    engine::ComponentRegistry::add<NumberDisplayMouseEvent>("NumberDisplayMouseEvent")
        .field<bool>("hasDoubleClick", &NumberDisplayMouseEvent::hasDoubleClick);
}

}  // namespace NuvUtils::Events
