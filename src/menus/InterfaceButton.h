#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace engine {
class Sprite;
}

namespace NuvUtils::Interface {

// Base of the menu's buttons: a sprite button (one without a UI image) listens to its own
// pointer events with hover on, and puts the pointer cursor back to the platform's default
// when the pointer leaves it.
class InterfaceButton : public engine::Component {
  public:
    InterfaceButton() = default;
    InterfaceButton(const InterfaceButton&) = default;

    // Pictures of the button at rest and under the pointer (set in the scene data).
    std::shared_ptr<engine::Sprite> normalState;
    std::shared_ptr<engine::Sprite> overState;

    void Awake() override;

    // CLICK to UP are left to the derived buttons; EXIT resets the cursor. Any other value is
    // an ArgumentError.
    void HandleMouseEvent(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
