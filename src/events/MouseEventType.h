#pragma once

namespace NuvUtils::Events {

// Kind of a pointer event delivered to an event component.
enum class MouseEventType {
    CLICK = 0,
    DOUBLE_CLICK = 1,
    OVER = 2,
    ENTER = 3,
    DOWN = 4,
    PRESSED = 5,
    UP = 6,
    EXIT = 7,
};

// The value's name ("CLICK", "DOUBLE_CLICK", ...), for logs and test output.
const char* MouseEventTypeName(MouseEventType type);

}  // namespace NuvUtils::Events
