/*
 * Switches two marker objects so that one is visible for games and the other for every other kind.
 * A null element or a list shorter than two leaves both unchanged, and an empty slot is skipped.
 */
#include "src/menus/InterfaceIndicator.h"

#include "src/menus/Element.h"

namespace NuvUtils::Interface {

void InterfaceIndicator::UpdateIndicator(Element* interfaceElement) {
    if (!interfaceElement || indicators.size() < 2) {
        return;
    }
    bool game = interfaceElement->getElementType() == CapElementType::GAME;
    if (engine::GameObject* hidden = indicators[game ? 0 : 1].get()) {
        hidden->SetActive(false);
    }
    if (engine::GameObject* shown = indicators[game ? 1 : 0].get()) {
        shown->SetActive(true);
    }
}

}  // namespace NuvUtils::Interface
