#pragma once

#include <cstdint>

namespace NuvUtils::Interface {

// The kind of a button on the chapter screen.
enum class CapElementType : int32_t {
    LESSON = 0,
    GAME = 1,
};

// The value's name ("LESSON", "GAME").
const char* ToString(CapElementType type);

}  // namespace NuvUtils::Interface
