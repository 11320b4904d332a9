#pragma once

#include <cstdint>
#include <string>

namespace NuvUtils::Data {

// The video back-end used on Windows: DirectShow or Media Foundation, without or with hardware
// decoding.
enum class WindowsVideoAPI : int32_t {
    FORCE_DIRECTSHOW_NO_HW = 0,
    FORCE_DIRECTSHOW_HW = 1,
    FORCE_MF_NO_HW = 2,
    FORCE_MF_HW = 3,
};

// The value's name ("FORCE_MF_HW", ...); a value without a name is written as its number.
std::string ToString(WindowsVideoAPI api);
// A value name (exact case), or a decimal number taken as the value itself. Throws
// ArgumentError for any other text.
WindowsVideoAPI ParseWindowsVideoAPI(const std::string& text);

}  // namespace NuvUtils::Data
