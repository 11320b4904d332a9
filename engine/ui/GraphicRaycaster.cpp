/*
 * Keeps the component entered in the UiSystem for as long as it is enabled.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void GraphicRaycaster::OnEnable() {
    UiSystem::get().add(*this);
}

void GraphicRaycaster::OnDisable() {
    // Asking first avoids calling get() when no UiSystem exists.
    if (UiSystem::exists()) {
        UiSystem::get().remove(*this);
    }
}

}  // namespace engine::ui
