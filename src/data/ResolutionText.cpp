#include "src/data/ResolutionText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "src/common/Errors.h"

namespace NuvUtils::Data {
namespace {
constexpr const char* kFormatMessage =
    "Input string was in wrong format, accaptable format is for ex. 1024x768";

// A 32-bit decimal integer with an optional sign; blanks around it are allowed.
std::optional<int> decimal(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

std::string ResolutionText::Format(const engine::Resolution& resolution) {
    return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}

engine::Resolution ResolutionText::Parse(const std::string& text) {
    if (std::count(text.begin(), text.end(), 'x') != 1) {
        throw FormatError(kFormatMessage);
    }
    size_t x = text.find('x');
    std::optional<int> width = decimal(std::string_view(text).substr(0, x));
    std::optional<int> height = decimal(std::string_view(text).substr(x + 1));
    if (!width || !height || *width == -1 || *height == -1) {
        throw FormatError(kFormatMessage);
    }
    engine::Resolution resolution;
    resolution.width = *width;
    resolution.height = *height;
    resolution.refreshRate = 0;
    return resolution;
}

}  // namespace NuvUtils::Data
