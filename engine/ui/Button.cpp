/*
 * Turns pointer clicks into onClick, dropping those that arrive while not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        onClick.raise();
    }
}

}  // namespace engine::ui
