#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class RectTransform;

// How far a ScrollRect lets its content move.
enum class MovementType {
    // Anywhere.
    Unrestricted,
    // Never past its ends: content larger than the view keeps the view covered, smaller
    // content stays where its pivot puts it.
    Clamped,
};

// A view onto content larger than it: dragging moves the content inside the viewport (the
// ScrollRect's own rectangle when no viewport is set), which also cuts off what lies outside
// it. The mouse wheel over it moves the view too: turning it away from the user shows what lies
// above (on a view that only moves sideways, what lies to the left). Only the axes
// switched on move. The content is a child of the viewport.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // How far one wheel step moves the content, in the content's units.
    float scrollSensitivity = 20;
    // Raised with the normalised position whenever the content moved.
    Event<Vector2> onValueChanged;

    // The rectangle that shows the content.
    RectTransform& viewRect() const;
    // Position of the content: 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float value) { setNormalized(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value) { setNormalized(value, 1); }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    // The content's and the view's boxes in the view's space; the content box is grown to the
    // view's size around the content's pivot when it is smaller.
    bool bounds(Bounds2& contentBox, Bounds2& viewBox) const;
    // Moves the content to an anchored position, held within bounds when clamped.
    void moveContent(Vector2 anchored);
    void setNormalized(float value, int axis);

    bool dragging_ = false;
    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
};

}  // namespace engine::ui
