#pragma once

#include "engine/core/Ref.h"
#include "src/common/MultiDimensionalArray.h"
#include "src/games/PipeElement.h"

namespace NuvUtils::Games {

// One row of the pipe grid.
class PipeElementArray : public Common::MultiDimensionalArray<engine::Ref<PipeElement>> {
  public:
    explicit PipeElementArray(int size = 0)
        : Common::MultiDimensionalArray<engine::Ref<PipeElement>>(size) {}
};

}  // namespace NuvUtils::Games
