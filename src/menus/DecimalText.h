#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace NuvUtils::Interface {

// Names that end in numbers: the whole text as a 32-bit decimal integer (blanks around it and
// a sign allowed), or none.
std::optional<int32_t> ParseDecimal(std::string_view text);

}  // namespace NuvUtils::Interface
