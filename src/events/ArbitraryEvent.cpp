/*
 * Raises the component's event with the object that carries it.
 */
#include "src/events/ArbitraryEvent.h"

#include "engine/core/GameObject.h"

namespace NuvUtils::Events {

void ArbitraryEvent::dispatchEvent() {
    Done.invoke(&gameObject());
}

}  // namespace NuvUtils::Events
