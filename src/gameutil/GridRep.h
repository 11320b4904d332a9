#pragma once

#include "engine/core/GameObject.h"
#include "src/gameutil/GridRepGenereic.h"
#include "src/gameutil/MultiDimensionalObjectArray.h"

namespace NuvUtils::GameUtil {

// A grid whose cells are the plain cell objects of the hierarchy.
using GridRep = GridRepGenereic<engine::GameObject, MultiDimensionalObjectArray>;

}  // namespace NuvUtils::GameUtil
