#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/menus/Indicator.h"

namespace NuvUtils::Interface {

// An indicator with one marker object per kind: index 0 for lessons, index 1 for games.
class InterfaceIndicator : public Indicator {
  public:
    InterfaceIndicator() = default;
    InterfaceIndicator(const InterfaceIndicator&) = default;

    // Shows the marker of the element's kind and hides the other one.
    void UpdateIndicator(Element* interfaceElement) override;

    std::vector<engine::Ref<engine::GameObject>> indicators;
};

}  // namespace NuvUtils::Interface
