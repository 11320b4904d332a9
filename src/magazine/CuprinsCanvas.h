#pragma once

#include "engine/core/Ref.h"
#include "src/ui/InterfaceCanvasElement.h"

namespace engine::ui {
class Button;
}

namespace NuvUtils::Interface {

// The table of contents of the main menu, a panel over the menu: while it is open the menu's
// pointer events are off; its close button hides it, and the menu hears of the close 0.1 s
// later.
class CuprinsCanvas : public UI::InterfaceCanvasElement {
  public:
    // Seconds between hiding the panel and raising ElementClosed.
    static constexpr float CLOSE_DELAY = 0.1f;

    CuprinsCanvas() = default;
    CuprinsCanvas(const CuprinsCanvas&) = default;

    engine::Ref<engine::ui::Button> closeButton;

    // Switches the scene's pointer events off and shows the panel.
    void Activate() override;
    // Hides the panel and raises ElementClosed 0.1 s later.
    void closeMe() override;

    void Start() override;

  private:
    bool wired_ = false;
};

}  // namespace NuvUtils::Interface
