#pragma once

#include <optional>
#include <string>

namespace engine {

// Where text sits in its box (or, without a box, which point of the text block is at the
// object's position): a row (top, middle, bottom) and a column (left, centre, right).
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// The alignment of a name ("TopLeft", "Center", ...); none for other names.
std::optional<TextAlignment> ParseTextAlignment(const std::string& name);
const char* TextAlignmentName(TextAlignment alignment);
// 0 left, 1 centre, 2 right.
int TextAlignmentColumn(TextAlignment alignment);
// 0 top, 1 middle, 2 bottom.
int TextAlignmentRow(TextAlignment alignment);

}  // namespace engine
