/*
 * Sets an element's width or height to the minimum or preferred size LayoutUtility reports; an
 * unconstrained axis, or an object whose transform is not a RectTransform, is left as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::setLayoutAlongAxis(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (fit == FitMode::Unconstrained || !rt) {
        return;
    }
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                         : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
