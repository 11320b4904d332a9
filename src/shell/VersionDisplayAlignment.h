#pragma once

#include <cstdint>

namespace NuvUtils {

// The corner in which the application version is shown.
enum class VersionDisplayAlignment : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
};

}  // namespace NuvUtils
