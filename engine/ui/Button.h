#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A widget that raises `onClick` when it is clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;
    Button(const Button&) = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
