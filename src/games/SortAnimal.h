#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Games {

// An animal of the sorting game: the size it takes once it is in its home.
class SortAnimal : public engine::Component {
  public:
    SortAnimal() = default;
    SortAnimal(const SortAnimal&) = default;

    float _scale = 1;
};

}  // namespace NuvUtils::Games
