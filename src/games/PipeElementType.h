#pragma once

namespace NuvUtils::Games {

// The shapes a pipe cell can show, as indices of the cell's looks.
enum class PipeElementType { STRAIT = 0, CURVE = 1 };

}  // namespace NuvUtils::Games
