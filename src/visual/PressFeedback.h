#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace NuvUtils::Visual {

// Hover and press feedback of a touch target drawn in the world: it grows a little under the
// pointer and shrinks while pressed, so a child sees what will react.
class PressFeedback : public engine::Component {
  public:
    PressFeedback() = default;
    PressFeedback(const PressFeedback&) = default;

    void Awake() override;
    void OnDisable() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Scale factors relative to the object's own scale.
    float hoverScale = 1.08f;
    float pressedScale = 0.94f;
    // Seconds a change of size takes.
    float duration = 0.08f;

  private:
    void scaleTo(float factor);

    engine::Vector3 restScale_{1, 1, 1};
    bool over_ = false;
};

}  // namespace NuvUtils::Visual
