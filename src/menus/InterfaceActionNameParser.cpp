/*
 * Derives an element description from an action's type, sub-type and trailing number, and returns
 * it as a new VirtualElement on each successful call.
 */
#include "src/menus/InterfaceActionNameParser.h"

#include <string_view>

#include "src/menus/DecimalText.h"
#include "src/menus/InterfaceAction.h"
#include "src/menus/VirtualElement.h"

namespace NuvUtils::Interface {

std::shared_ptr<IElement> InterfaceActionNameParser::parse(const InterfaceAction& action) {
    if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) {
        return nullptr;
    }
    int id = -1;
    std::string_view target(action.target);
    // The tail grows by one character at a time: for cap1part12 it reads 2, then 12, then stops at
    // t12, so id is 12. Later digits such as the 1 in cap1 are never reached.
    for (size_t length = 1; length <= target.size(); ++length) {
        std::optional<int32_t> tail = ParseDecimal(target.substr(target.size() - length));
        if (!tail) {
            break;
        }
        id = *tail;
    }
    CapElementType kind = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART
                              ? CapElementType::LESSON
                              : CapElementType::GAME;
    return std::make_shared<VirtualElement>(kind, id);
}

}  // namespace NuvUtils::Interface
