/*
 * Copies a chapter by constructing a new action from the type, target and sub-type of each source
 * action, in order.
 */
#include "src/menus/CapitolList.h"

namespace NuvUtils::Interface {

CapitolList CapitolList::Clone() const {
    CapitolList copy;
    copy.elements.reserve(elements.size());
    for (const InterfaceAction& action : elements) {
        copy.elements.emplace_back(action.type, action.target, action.subType);
    }
    return copy;
}

}  // namespace NuvUtils::Interface
