/*
 * Matches elements by value, so two separate objects can be the same.
 */
#include "src/menus/VirtualElement.h"

namespace NuvUtils::Interface {

bool VirtualElement::isSameElementMetadata(const IElement* b) const {
    return b && b->getElementID() == ID && b->getElementType() == type;
}

}  // namespace NuvUtils::Interface
