/*
 * Passes the on or off state to the UI button on the same object, if there is one.
 */
#include "src/magazine/ContentButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace NuvUtils::Interface {

void ContentButton::SetInteractive(bool interactive) {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        button->interactable(interactive);
    }
}

}  // namespace NuvUtils::Interface
