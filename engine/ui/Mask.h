#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Cuts everything inside its element to the element's rectangle (on screen, the box around
// it when turned), for drawing and for the pointer. The element's own graphic is drawn only
// with `showMaskGraphic`; it still takes the pointer either way.
class Mask : public Component {
  public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool showMaskGraphic = true;
};

}  // namespace engine::ui
