#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class RectTransform;

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Places the active children of its element in a row (horizontal) or a column (vertical),
// inside the padding and with `spacing` between them. Along the row each child gets its
// minimum size, then up to its preferred size as space allows, then a share of what is left
// by its flexible size; across the row it gets the inner size (clamped to its minimum, and to
// its preferred size unless it is flexible). Children whose size is not controlled keep their
// own size and are only placed. `childAlignment` places the children when they do not fill
// the space. A rectangle without room gives sizes of zero, never negative ones. The group in
// turn reports the sizes its children need, so groups nest and size fitters can follow them.
class LayoutGroup : public Component, public ILayoutElement {
  public:
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    float spacing = 0;
    TextAlignment childAlignment = TextAlignment::TopLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // True for a column, false for a row.
    bool isVertical() const { return vertical_; }
    // The children the group places: active, with a RectTransform, not ignoring the layout.
    std::vector<RectTransform*> rectChildren() const;
    // Sizes and places the children along one axis (0 horizontal, 1 vertical); the layout
    // pass calls it for every group, widths first.
    void setLayoutAlongAxis(int axis);

    float minWidth() const override { return totals(0).min; }
    float preferredWidth() const override { return totals(0).preferred; }
    float flexibleWidth() const override { return totals(0).flexible; }
    float minHeight() const override { return totals(1).min; }
    float preferredHeight() const override { return totals(1).preferred; }
    float flexibleHeight() const override { return totals(1).flexible; }

    void Awake() override;

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes childSizes(const RectTransform& child, int axis) const;
    Sizes totals(int axis) const;
    // Where children that need `required` units (padding excluded) start along an axis.
    float startOffset(int axis, float required) const;
    float alignmentOnAxis(int axis) const;

    bool vertical_;
};

// A LayoutGroup that places its children in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

// A LayoutGroup that places its children in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine::ui
