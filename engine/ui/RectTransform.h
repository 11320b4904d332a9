#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

// Edges of the parent rectangle a child can be placed from (SetInsetAndSizeFromParentEdge).
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI element. Its place and size come from its parent's rectangle: the
// anchors are fractions of the parent rectangle (equal anchors pin a point, different ones
// stretch), `sizeDelta` is what the size adds to the anchored span, `anchoredPosition` is the
// pivot's offset from the anchor point chosen by the pivot between the anchors, and the pivot
// is the point (fractions of the own rectangle) that sits there and that rotation and scale
// turn about. Sizes never come out negative: a span smaller than nothing is empty.
// Moving the object through its Transform (a tween, SetParent) updates the anchored position.
class RectTransform : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // The object's RectTransform, replacing a plain Transform first when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 value);

    // The resolved rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    // Sets the size along an axis (0 width, 1 height) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Pins the element to one edge of its parent at `inset` from it with `size` along that
    // edge's axis (the anchors of that axis move to the edge).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Corners of the rectangle in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The nearest enabled canvas at or above this element, or null.
    Canvas* canvas() const;
    // The rectangle on the screen in pixels (the box around it when turned); empty when the
    // element is on no canvas.
    Rect screenRect() const;
    // The screen point of the rectangle's centre; none when the element is on no canvas.
    std::optional<Vector2> screenCenter() const;

    // The parent's RectTransform, or null.
    RectTransform* parentRect() const;
    // Places this element and every element below it from the current rectangles.
    void resolve();

  private:
    // Takes over a position someone gave the Transform directly.
    void absorbMoves() const;
    // The point of the parent's space the anchored position is measured from.
    Vector2 anchorReference() const;
    void place();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    // The local position last written from the anchored position.
    mutable Vector2 placed_{0, 0};
};

}  // namespace engine::ui
