/*
 * Turns pointer and selection events into state flags and shows the result as a colour on the
 * target graphic. The handlers set or clear their own flag and then call updateTint, which works
 * the colour out afresh from all the flags. Selection takes a round trip: Select only asks the
 * event system, and selected_ is set in OnSelect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    if (!targetGraphic) {
        targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    updateTint();
}

void Selectable::OnDisable() {
    // Dropped so that a widget switched off while pressed or hovered does not show that state when
    // enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    selected_ = false;
    // A switched-off widget leaves its graphic as it normally looks.
    if (Graphic* g = targetGraphic.get()) {
        g->CrossFadeColor(colors.normalColor);
    }
}

void Selectable::interactable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    if (!value) {
        if (EventSystem* es = EventSystem::current();
            es && es->currentSelectedGameObject() == &gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    updateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (es && !es->alreadySelecting()) {
        es->SetSelectedGameObject(&gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    Select();
    pointerDown_ = true;
    updateTint();
}

// Unlike the press, the release is taken even when not interactable, so a widget disabled
// mid-press does not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    updateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    updateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    updateTint();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    updateTint();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    updateTint();
}

void Selectable::updateTint() {
    Graphic* g = targetGraphic.get();
    if (!g) {
        return;
    }
    Color c = colors.normalColor;
    // The first match wins: a pressed widget under the pointer shows pressedColor, and selection
    // shows only without press or hover.
    if (!IsInteractable()) {
        c = colors.disabledColor;
    } else if (pointerDown_) {
        c = colors.pressedColor;
    } else if (pointerInside_) {
        c = colors.highlightedColor;
    } else if (selected_) {
        c = colors.selectedColor;
    }
    float m = colors.colorMultiplier;
    g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace engine::ui
