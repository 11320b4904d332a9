/*
 * Trims blanks, drops one plus sign and accepts the rest only if it is a number to its last
 * character: " +12 " gives 12, "12a" gives none.
 */
#include "src/menus/DecimalText.h"

#include <charconv>

namespace NuvUtils::Interface {

std::optional<int32_t> ParseDecimal(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus but no plus, so the plus is removed here. Without the inner
    // test "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside 32 bits sets ec and gives none too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace NuvUtils::Interface
