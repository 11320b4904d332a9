#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Lets the pointer reach the graphics of the canvas it sits on (and of the canvases inside
// it). A canvas without one is drawn but does not take the pointer.
class GraphicRaycaster : public Component {
  public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
