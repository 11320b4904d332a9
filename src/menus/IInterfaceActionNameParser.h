#pragma once

#include <memory>

#include "src/menus/IElement.h"

namespace NuvUtils::Interface {

struct InterfaceAction;

// Turns an action into the description of the element it belongs to.
class IInterfaceActionNameParser {
  public:
    virtual ~IInterfaceActionNameParser() = default;
    // The element of `action`, or null when the action has none.
    virtual std::shared_ptr<IElement> parse(const InterfaceAction& action) = 0;
};

}  // namespace NuvUtils::Interface
