#pragma once

#include <cstdint>

namespace NuvUtils::Data {

// The video back-end used on Android.
enum class AndroidVideoAPI : int32_t {
    EXO_PLAYER = 0,
    MEDIA_PLAYER = 1,
};

}  // namespace NuvUtils::Data
