#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, picked by pressing or dragging along the slider.
// The fill rectangle stretches from the start to the value and the handle sits at the value,
// both inside their parents (the slider's own rectangle reads the pointer when it has
// neither). Setting the value clamps it (and rounds it with `wholeNumbers`) and raises
// `onValueChanged` when it changed.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    Slider() = default;
    Slider(const Slider&) = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    void minValue(float value);
    float maxValue() const { return maxValue_; }
    void maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool value);
    float value() const { return value_; }
    void value(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void normalizedValue(float fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

  private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& eventData);
    // The rectangle the pointer is read against: the handle's parent, the fill's parent or
    // the slider itself.
    RectTransform& clickRect() const;
    int axis() const;
    bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    // Where in the handle the pointer took it, so the handle does not jump.
    Vector2 offset_{0, 0};
};

}  // namespace engine::ui
