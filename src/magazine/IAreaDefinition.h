#pragma once

#include "src/magazine/AreaRect.h"

namespace NuvUtils::Interface {

// An area as generic area code sees it: its rectangle.
class IAreaDefinition {
  public:
    virtual ~IAreaDefinition() = default;
    virtual const AreaRect& Rect() const = 0;
};

}  // namespace NuvUtils::Interface
