#pragma once

#include "engine/core/Ref.h"
#include "src/menus/InterfaceButton.h"

namespace engine {
class SpriteRenderer;
}

namespace NuvUtils::Interface {

// The menu's quit button: a click or the Escape key ends the application.
class InterfaceCloseButton : public InterfaceButton {
  public:
    InterfaceCloseButton() = default;
    InterfaceCloseButton(const InterfaceCloseButton&) = default;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Ends the application.
    static void CloseApp();

    void Start() override;
    void Update() override;

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
