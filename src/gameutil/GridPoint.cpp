/*
 * Converts grid points to text and back, with parseRaw accepting exactly the bare form that
 * ToString(true) writes.
 */
#include "src/gameutil/GridPoint.h"

#include <charconv>

#include "src/common/Errors.h"

namespace NuvUtils::GameUtil {

namespace {
// The whole text must be consumed, so "1,2,3" fails: the part after the first comma is "2,3", and
// parsing stops at its comma. Spaces, a leading plus and overflow fail too.
bool parseInt(std::string_view text, int& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && end == last;
}
}  // namespace

std::string GridPoint::ToString() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string GridPoint::ToString(bool raw) const {
    return raw ? std::to_string(x) + "," + std::to_string(y) : ToString();
}

GridPoint GridPoint::parseRaw(std::string_view raw) {
    const size_t comma = raw.find(',');
    GridPoint p;
    if (comma == std::string_view::npos || !parseInt(raw.substr(0, comma), p.x) ||
        !parseInt(raw.substr(comma + 1), p.y)) {
        throw FormatError("Not a grid point: \"" + std::string(raw) + "\"");
    }
    return p;
}

}  // namespace NuvUtils::GameUtil
