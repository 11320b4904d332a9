#pragma once

#include <optional>
#include <string_view>

namespace engine::testing {

// Numbers read from command lines and run scripts. Each reads the whole text and refuses
// anything else: blanks, trailing characters, "nan", "inf" and values out of range.

// A finite number from `min` to `max`.
std::optional<double> ReadNumberIn(std::string_view text, double min, double max);
// A whole number from `min` to `max` ("12", "1e3"; not "1.5").
std::optional<long long> ReadWholeNumberIn(std::string_view text, long long min, long long max);

}  // namespace engine::testing
