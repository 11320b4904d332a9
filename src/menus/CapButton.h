#pragma once

#include "engine/core/Ref.h"
#include "src/events/MouseEventSystem.h"
#include "src/menus/InterfaceButton.h"

namespace NuvUtils::Interface {

// A chapter button of the main menu (chapter edition): "cap" + number opens that chapter's
// screen from its first action; a button named "intro" plays the intro.
class CapButton : public InterfaceButton {
  public:
    CapButton() = default;
    CapButton(const CapButton&) = default;

    // Whether the intro is packaged for offline use; the main interface copies its own flag
    // here when it is created.
    static bool isIntroOffline();
    static void isIntroOffline(bool value);

    // The pointer events of a sprite button.
    engine::Ref<Events::MouseEventSystem> mouseEventSystem;

    void Start() override;

    // Plays the intro or opens the chapter named by the button. Throws FormatError when the
    // name, with "cap" removed, is not a chapter number; nothing happens then.
    void openCap();

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
