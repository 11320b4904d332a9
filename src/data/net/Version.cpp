/*
 * Converts dotted text to a list of numbers and back, and orders two such lists place by place.
 */
#include "src/data/net/Version.h"

#include <charconv>
#include <limits>

namespace NuvUtils::Data {

std::optional<Version> Version::Parse(const std::string& text) {
    std::vector<int> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        std::string_view part(text.data() + start,
                              (dot == std::string::npos ? text.size() : dot) - start);
        // Empty parts end here, so "", "1." and "1..2" give no version; the digit test also
        // refuses a sign, which from_chars would accept as a minus.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;  // beyond the range of a component
        }
        parts.push_back(value);
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    // The count is tested only after the whole text was read, so "7" and "1.2.3.4.5" both fail
    // here.
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    return Version(std::move(parts));
}

std::string Version::ToString() const {
    std::string out;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (i > 0) {
            out += '.';
        }
        out += std::to_string(components_[i]);
    }
    return out;
}

std::strong_ordering operator<=>(const Version& a, const Version& b) {
    // A missing component counts as below every written one.
    for (size_t i = 0; i < 4; ++i) {
        // Parse admits digits only, so -1 cannot equal a written component: for 1.2 against 1.2.0
        // the third place compares -1 with 0 and gives less.
        int x = i < a.components_.size() ? a.components_[i] : -1;
        int y = i < b.components_.size() ? b.components_[i] : -1;
        if (x != y) {
            return x <=> y;
        }
    }
    return std::strong_ordering::equal;
}

}  // namespace NuvUtils::Data
