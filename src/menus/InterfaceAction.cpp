/*
 * Builds actions, describes them as text and hands the question of their element to a parser
 * object, which can be replaced through the public field.
 */
#include "src/menus/InterfaceAction.h"

#include "src/menus/InterfaceActionNameParser.h"

namespace NuvUtils::Interface {

InterfaceAction::InterfaceAction(ActionType type, std::string target, ActionSubType subType)
    : type(type),
      subType(subType),
      target(std::move(target)),
      parser(std::make_shared<InterfaceActionNameParser>()) {}

std::shared_ptr<IElement> InterfaceAction::parseName() {
    // An action made by the default constructor has no parser yet; the one made here is kept for
    // later calls.
    if (!parser) {
        parser = std::make_shared<InterfaceActionNameParser>();
    }
    return parser->parse(*this);
}

std::string InterfaceAction::ToString() const {
    return target + " - " + Interface::ToString(type) + " - " + Interface::ToString(subType);
}

}  // namespace NuvUtils::Interface
