/*
 * Measures the children and places them, one axis at a time. childSizes reads what one child
 * wants, totals adds these up for the group's own reported sizes, and setLayoutAlongAxis uses both
 * to hand out the space. Each axis is either along the row or column, where children share the
 * space, or across it, where each child is fitted on its own. Nothing is cached: sizes are
 * gathered again on each call, so nested groups are measured through their children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float sizeOf(const RectTransform& rt, int axis) {
    Rect r = rt.rect();
    return axis == 0 ? r.width : r.height;
}

// Positions are insets from the left or top edge, so they grow rightwards and downwards. A
// negative size is raised to 0 here.
void setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position,
                                        std::max(0.0f, size));
}
}  // namespace

void LayoutGroup::Awake() {
    RectTransform::Ensure(gameObject());
}

// The pointers are borrowed from the child objects and are meant for immediate use. Order follows
// the object's child list, which is also the order of placement.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        auto* rt = dynamic_cast<RectTransform*>(&child->transform());
        if (!rt) {
            continue;
        }
        bool ignored = false;
        for (auto* e : child->GetComponents<LayoutElement>()) {
            // A disabled LayoutElement does not take its child out of the layout.
            ignored = ignored || (e->ignoreLayout && e->isActiveAndEnabled());
        }
        if (!ignored) {
            out.push_back(rt);
        }
    }
    return out;
}

LayoutGroup::Sizes LayoutGroup::childSizes(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child asks for its own size as both minimum and preferred, so space
        // pressure does not shrink its slot.
        s.min = std::max(0.0f, axisOf(child.sizeDelta(), axis));
        s.preferred = s.min;
        s.flexible = 0;
    }
    if (expand) {
        // Forced expansion gives at least one share; a child that already asks for 3 keeps 3.
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

LayoutGroup::Sizes LayoutGroup::totals(int axis) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // True when the axis runs across the children: the vertical axis of a row or the horizontal
    // axis of a column.
    bool across = vertical_ != (axis == 1);
    Sizes t{pad, pad, 0};
    auto children = rectChildren();
    for (RectTransform* child : children) {
        Sizes s = childSizes(*child, axis);
        // Across the children the largest one decides; along them their sizes add up.
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, but three children have two gaps.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    // The step is halved into a fraction of the surplus: a step of 1 gives 0.5, which puts half of
    // the free space before the children.
    int step = axis == 0 ? TextAlignmentColumn(childAlignment) : TextAlignmentRow(childAlignment);
    return static_cast<float>(step) / 2;
}

float LayoutGroup::startOffset(int axis, float required) const {
    // The reference cast throws if the transform is not a RectTransform; setLayoutAlongAxis checks
    // this before it calls here.
    auto& rt = dynamic_cast<RectTransform&>(transform());
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = sizeOf(rt, axis) - (required + pad);
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setLayoutAlongAxis(int axis) {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) {
        return;
    }
    float size = sizeOf(*self, axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float align = alignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    auto children = rectChildren();

    if (across) {
        float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        float inner = size - pad;
        for (RectTransform* child : children) {
            Sizes s = childSizes(*child, axis);
            // With a size of 100 and 20 of padding, inner is 80. A child with minimum 30 and
            // preferred 50 gets 50, or 80 if it is flexible. If inner were 20 it would get its
            // minimum of 30 and stick out.
            float most = s.flexible > 0 ? size : s.preferred;
            float required = std::max(s.min, std::min(inner, most));
            float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axisOf(child->sizeDelta(), axis);
                // The child keeps its own size and is aligned inside the slot it would have
                // filled.
                setChildAlongAxis(*child, axis, start + (required - own) * align, own);
            }
        }
        return;
    }

    Sizes total = totals(axis);
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Nobody takes the surplus, so the whole block is aligned. With a size of 300, padding of
        // 10 on both sides and 110 of content, the surplus is 170, and centring starts at 10 + 85
        // = 95. The padding is subtracted because startOffset adds it again.
        if (total.flexible == 0) {
            float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
            position = startOffset(axis, total.preferred - pad);
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 makes a share of 30, so the children
            // gain 30 and 60.
            flexibleShare = surplus / total.flexible;
        }
    }
    float toPreferred = 0;
    // Equal totals would divide by zero. With a minimum of 100, a preferred size of 200 and 150
    // available, each child goes half way from its minimum to its preferred size.
    if (total.min != total.preferred) {
        toPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        Sizes s = childSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * toPreferred + s.flexible * flexibleShare;
        if (control) {
            setChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axisOf(child->sizeDelta(), axis);
            setChildAlongAxis(*child, axis, position + (childSize - own) * align, own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children do not shift
        // the ones after them.
        position += childSize + spacing;
    }
}

}  // namespace engine::ui
