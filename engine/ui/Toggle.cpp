/*
 * Stores the new state before listeners hear of it; setting the same value raises nothing but
 * still refreshes the graphic, as Start and OnEnable do.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::isOn(bool value) {
    set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    set(value, false);
}

void Toggle::set(bool value, bool notify) {
    if (isOn_ == value) {
        showGraphic();
        return;
    }
    isOn_ = value;
    showGraphic();
    if (notify) {
        onValueChanged.raise(isOn_);
    }
}

void Toggle::showGraphic() {
    // With no graphic the toggle still keeps its state.
    if (Graphic* g = graphic.get()) {
        g->subtreeAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        isOn(!isOn_);
    }
}

void Toggle::Start() {
    showGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showGraphic();
}

}  // namespace engine::ui
