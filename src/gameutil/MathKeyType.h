#pragma once

#include <cstdint>

namespace NuvUtils::GameUtil {

// Kind of a key of the on-screen number keypad.
enum class MathKeyType : int32_t {
    DELETE = 0,
    ADD = 1,
    SUBTRACT = 2,
    MULTIPLY = 3,
    DIVIDE = 4,
    NUMBER = 5,
    EQUAL = 6,
};

}  // namespace NuvUtils::GameUtil
