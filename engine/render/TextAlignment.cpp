/*
 * Converts text alignments to and from their names and splits them into a column and a row. The
 * arithmetic relies on the enum listing the positions row by row, three to a row.
 */
#include "engine/render/TextAlignment.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Entries must stay in enum order, because TextAlignmentName uses the value as an index.
constexpr std::array<std::pair<TextAlignment, const char*>, 9> kNames{{
    {TextAlignment::TopLeft, "TopLeft"},
    {TextAlignment::Top, "Top"},
    {TextAlignment::TopRight, "TopRight"},
    {TextAlignment::Left, "Left"},
    {TextAlignment::Center, "Center"},
    {TextAlignment::Right, "Right"},
    {TextAlignment::BottomLeft, "BottomLeft"},
    {TextAlignment::Bottom, "Bottom"},
    {TextAlignment::BottomRight, "BottomRight"},
}};
}  // namespace

// The match is exact, including case: "topleft" gives none.
std::optional<TextAlignment> ParseTextAlignment(const std::string& name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

const char* TextAlignmentName(TextAlignment alignment) {
    return kNames[static_cast<size_t>(alignment)].second;
}

int TextAlignmentColumn(TextAlignment alignment) {
    // BottomLeft has the value 6, so its column is 6 % 3 = 0 and its row 6 / 3 = 2.
    return static_cast<int>(alignment) % 3;
}
int TextAlignmentRow(TextAlignment alignment) {
    return static_cast<int>(alignment) / 3;
}

}  // namespace engine
