#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Interface {

// The stars of the "Outro" scene: of its star objects it lights as many as the last scored
// game's stars value earns (0, 50, 75 or 100 of 100 light none, one, two or all three of three).
class OutroStars : public engine::Component {
  public:
    OutroStars() = default;
    OutroStars(const OutroStars&) = default;

    void Start() override;

    // The stars that light, in order.
    std::vector<engine::Ref<engine::GameObject>> litStars;
    // What shows where a star is not earned (same order); optional.
    std::vector<engine::Ref<engine::GameObject>> emptyStars;
};

}  // namespace NuvUtils::Interface
