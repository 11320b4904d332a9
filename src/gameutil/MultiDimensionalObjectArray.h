#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/common/MultiDimensionalArray.h"

namespace NuvUtils::GameUtil {

// A row of scene objects: the cells of a GridRep, or any fixed-size group a game fills in
// the scene.
class MultiDimensionalObjectArray
    : public Common::MultiDimensionalArray<engine::Ref<engine::GameObject>> {
  public:
    explicit MultiDimensionalObjectArray(int size = 0)
        : Common::MultiDimensionalArray<engine::Ref<engine::GameObject>>(size) {}
};

}  // namespace NuvUtils::GameUtil
