#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// Placed on a chapter root whose buttons are named by number (1, 2, 3, ...): when created it
// makes them alternate lesson and game elements (1, 2, 3, 4 become lesson 1, game 1, lesson 2,
// game 2) and then removes itself.
class CapButtonResolver : public engine::Component {
  public:
    CapButtonResolver() = default;
    CapButtonResolver(const CapButtonResolver&) = default;

    void Awake() override;
};

}  // namespace NuvUtils::Interface
