#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

// Conversions between screen points and UI rectangles.
namespace RectTransformUtility {
// The screen point in the rectangle's own space; none when the element is on no canvas or
// is squashed flat. `camera` overrides the canvas's own camera (ignored for overlays).
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                          Vector2 screenPoint,
                                                          const Camera* camera = nullptr);
// True when the screen point lies on the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);
}  // namespace RectTransformUtility

}  // namespace engine::ui
