#pragma once

#include "src/games/PipeElement.h"
#include "src/games/PipeElementArray.h"
#include "src/gameutil/GridRepGenereic.h"

namespace NuvUtils::Games {

// The cells of a pipe level, row by row.
class PipeElementGrid : public GameUtil::GridRepGenereic<PipeElement, PipeElementArray> {
  public:
    PipeElementGrid() = default;
    PipeElementGrid(const PipeElementGrid&) = default;
};

}  // namespace NuvUtils::Games
