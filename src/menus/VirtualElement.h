#pragma once

#include "src/menus/IElement.h"

namespace NuvUtils::Interface {

// The element an action belongs to, as its name describes it.
class VirtualElement : public IElement {
  public:
    VirtualElement(CapElementType type, int ID) : type(type), ID(ID) {}

    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ID; }
    // True when `b` has this number and this kind (false for none).
    bool isSameElementMetadata(const IElement* b) const override;

    CapElementType type;
    int ID;
};

}  // namespace NuvUtils::Interface
