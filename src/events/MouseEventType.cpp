/*
 * Maps a pointer event kind to a string literal through a switch, so the caller has nothing to
 * free.
 */
#include "src/events/MouseEventType.h"

namespace NuvUtils::Events {

const char* MouseEventTypeName(MouseEventType type) {
    switch (type) {
        case MouseEventType::CLICK:
            return "CLICK";
        case MouseEventType::DOUBLE_CLICK:
            return "DOUBLE_CLICK";
        case MouseEventType::OVER:
            return "OVER";
        case MouseEventType::ENTER:
            return "ENTER";
        case MouseEventType::DOWN:
            return "DOWN";
        case MouseEventType::PRESSED:
            return "PRESSED";
        case MouseEventType::UP:
            return "UP";
        case MouseEventType::EXIT:
            return "EXIT";
    }
    // Reached only by a value outside the enumerators, such as one cast from 8.
    return "UNKNOWN";
}

}  // namespace NuvUtils::Events
