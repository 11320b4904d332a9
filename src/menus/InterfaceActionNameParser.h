#pragma once

#include "src/menus/IInterfaceActionNameParser.h"

namespace NuvUtils::Interface {

// Reads an action's element from the number at the end of its target: lesson for a PART
// movie, game for everything else.
class InterfaceActionNameParser : public IInterfaceActionNameParser {
  public:
    // Null for NONE actions and NON_VISUAL ones. The number is the longest tail of the target
    // that reads as a decimal integer (cap1part12 gives 12), -1 when there is none.
    std::shared_ptr<IElement> parse(const InterfaceAction& action) override;
};

}  // namespace NuvUtils::Interface
