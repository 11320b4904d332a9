#pragma once

namespace engine::ui {

class RectTransform;

// The sizes an element asks of a layout, gathered from its components (ILayoutElement):
// axis 0 is the width, axis 1 the height. Missing opinions count as 0; the preferred size is
// never below the minimum.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

}  // namespace engine::ui
