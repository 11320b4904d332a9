/*
 * Parses numbers strictly, with whole numbers going through the same double reading before their
 * own checks.
 */
#include "engine/testing/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine::testing {

std::optional<double> ReadNumberIn(std::string_view text, double min, double max) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [used, error] = std::from_chars(text.data(), end, value);
    // Comparing `used` with `end` is what refuses "12px", where from_chars succeeds after two
    // characters.
    if (text.empty() || error != std::errc() || used != end || !std::isfinite(value) ||
        value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ReadWholeNumberIn(std::string_view text, long long min, long long max) {
    auto value = ReadNumberIn(text, static_cast<double>(min), static_cast<double>(max));
    // Beyond 2^62 a double is no exact whole number and may not fit the cast.
    if (!value || std::floor(*value) != *value || std::fabs(*value) > 4.6e18) {
        return std::nullopt;
    }
    auto whole = static_cast<long long>(*value);
    // Checked again as integers because the limits may round as doubles: a min of 9007199254740993
    // becomes 9007199254740992.
    if (whole < min || whole > max) {
        return std::nullopt;
    }
    return whole;
}

}  // namespace engine::testing
