#pragma once

#include "engine/core/Ref.h"
#include "src/common/MultiDimensionalArray.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Visual {

// A fixed-size row of sequences that a game fills in the scene (a row of items, each with its
// looks).
class MultiDimensionalSpriteArray
    : public Common::MultiDimensionalArray<engine::Ref<ObjectSequence>> {
  public:
    explicit MultiDimensionalSpriteArray(int size = 0)
        : Common::MultiDimensionalArray<engine::Ref<ObjectSequence>>(size) {}
};

}  // namespace NuvUtils::Visual
