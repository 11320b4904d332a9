/*
 * Keeps a number within a range and ties it to the anchors of a fill and a handle. Every change of
 * value or range goes through set, which clamps, stores, redraws and then notifies. Pointer input
 * takes the same path: updateDrag turns the screen position into a fraction along the slider, and
 * normalizedValue turns that into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
}  // namespace

int Slider::axis() const {
    return (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft)
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::clampValue(float v) const {
    // NaN or infinity leaves the current value in place.
    if (!std::isfinite(v)) {
        v = value_;
    }
    // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) {
        v = std::round(v);
    }
    return v;
}

void Slider::set(float v, bool notify) {
    float clamped = clampValue(v);
    // An unchanged value still needs redrawing, because the range may have moved: value 5 in 0..10
    // sits at 0.5, and at 0.25 once the maximum is 20. No event is raised then.
    if (clamped == value_) {
        updateVisuals();
        return;
    }
    // Stored and drawn before the event, so listeners that read the slider see the new state.
    value_ = clamped;
    updateVisuals();
    if (notify) {
        onValueChanged.raise(value_);
    }
}

void Slider::minValue(float v) {
    if (!std::isfinite(v) || v == minValue_) {
        return;
    }
    minValue_ = v;
    set(value_, true);
}

void Slider::maxValue(float v) {
    if (!std::isfinite(v) || v == maxValue_) {
        return;
    }
    maxValue_ = v;
    set(value_, true);
}

void Slider::wholeNumbers(bool v) {
    if (v == wholeNumbers_) {
        return;
    }
    wholeNumbers_ = v;
    set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) {
        return 0;
    }
    // Also works for a range that runs downwards: value 2 between minimum 10 and maximum 0 gives
    // (2 - 10) / (0 - 10) = 0.8.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::normalizedValue(float fraction) {
    value(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

// Only the anchors along the slider's axis change; the other axis keeps its own. With a fraction
// of 0.25 a reversed slider fills 0.75 to 1 and puts the handle at 0.75.
void Slider::updateVisuals() {
    int a = axis();
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (reversed()) {
            setAxis(lo, a, 1 - t);
            setAxis(hi, a, 1);
        } else {
            setAxis(lo, a, 0);
            setAxis(hi, a, t);
        }
        fill->anchorMin(lo);
        fill->anchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float at = reversed() ? 1 - t : t;
        setAxis(lo, a, at);
        setAxis(hi, a, at);
        handle->anchorMin(lo);
        handle->anchorMax(hi);
    }
}

// Anchors are fractions of the parent, so reading the pointer against that same parent makes the
// handle land where the pointer is.
RectTransform& Slider::clickRect() const {
    if (RectTransform* handle = handleRect.get()) {
        if (RectTransform* parent = handle->parentRect()) {
            return *parent;
        }
    }
    if (RectTransform* fill = fillRect.get()) {
        if (RectTransform* parent = fill->parentRect()) {
            return *parent;
        }
    }
    return RectTransform::Ensure(gameObject());
}

void Slider::updateDrag(const PointerEventData& eventData) {
    RectTransform& area = clickRect();
    Rect r = area.rect();
    int a = axis();
    float span = a == 0 ? r.width : r.height;
    if (span <= 0) {
        return;
    }
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        area, eventData.position, eventData.pressEventCamera());
    if (!local) {
        return;
    }
    // Distance from the rectangle's low edge, less the grip offset. With r.x = -50, width 100, a
    // local x of 25 and an offset of 5 it is 70, so the fraction is 0.7, or 0.3 when reversed.
    float along = axisOf(*local, a) - (a == 0 ? r.x : r.y) - axisOf(offset_, a);
    float t = std::clamp(along / span, 0.0f, 1.0f);
    normalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a press beside the handle is not shifted by an earlier grip.
    offset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(
                      *handle, eventData.position, eventData.pressEventCamera())) {
        // Taken by the handle: keep the grip point under the pointer.
        auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handle, eventData.position, eventData.pressEventCamera());
        if (local) {
            offset_ = *local;
        }
        // Gripping the handle leaves the value alone until the pointer drags it.
        return;
    }
    updateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        updateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The slider follows the first small movement instead of waiting for the drag threshold.
    eventData.useDragThreshold = false;
}

}  // namespace engine::ui
