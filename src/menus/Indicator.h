#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

class Element;

// The marker of the chapter screen's selected element.
class Indicator : public engine::Component {
  public:
    Indicator() = default;
    Indicator(const Indicator&) = default;

    // Shows the marker for the kind of `interfaceElement`.
    virtual void UpdateIndicator(Element* interfaceElement) = 0;
};

}  // namespace NuvUtils::Interface
