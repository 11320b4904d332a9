#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;

// A check box: a click flips `isOn` and raises `onValueChanged`. The check graphic, and
// everything inside it, shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state; raises onValueChanged when it changed.
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;
    void OnEnable() override;

  private:
    void set(bool value, bool notify);
    void showGraphic();

    bool isOn_ = false;
};

}  // namespace engine::ui
