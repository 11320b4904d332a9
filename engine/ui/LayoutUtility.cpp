/*
 * Finds one layout value for an element by asking each enabled component that is an
 * ILayoutElement. The three public functions choose the width or height getter by axis and pass it
 * to layoutProperty as a member pointer.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
using Property = float (ILayoutElement::*)() const;

// The value of the highest-priority components that have one (the largest among them).
float layoutProperty(const RectTransform& rect, Property property) {
    float value = 0;
    // Starts below ordinary priorities, so the first opinion replaces the default of 0. If a group
    // says 120 at priority 0 and a LayoutElement says 80 at priority 1, the result is 80; if the
    // LayoutElement says -1, it stays 120.
    int best = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->isActiveAndEnabled()) {
            continue;
        }
        int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        float v = (element->*property)();
        // Written this way round so that NaN is skipped as well as negative values. Skipping
        // leaves best alone, so lower priorities still count.
        if (!(v >= 0)) {
            continue;
        }
        if (priority > best) {
            value = v;
            best = priority;
        } else {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return layoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = layoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight);
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return layoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

}  // namespace engine::ui
