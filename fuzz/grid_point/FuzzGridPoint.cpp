// Feeds arbitrary text to the raw grid point reader: a point, which its raw text gives back, or
// a FormatError.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/common/Errors.h"
#include "src/gameutil/GridPoint.h"

using NuvUtils::GameUtil::GridPoint;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        GridPoint point = GridPoint::parseRaw(text);
        if (!(GridPoint::parseRaw(point.ToString(true)) == point)) {
            std::abort();
        }
    } catch (const NuvUtils::FormatError&) {
    }
    return 0;
}
