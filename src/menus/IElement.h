#pragma once

#include "src/menus/CapElementType.h"

namespace NuvUtils::Interface {

// Something that stands for a button of the chapter screen: a kind and a number.
class IElement {
  public:
    virtual ~IElement() = default;
    virtual CapElementType getElementType() const = 0;
    virtual int getElementID() const = 0;
    // Whether `b` has the same kind and number.
    virtual bool isSameElementMetadata(const IElement* b) const = 0;
};

}  // namespace NuvUtils::Interface
