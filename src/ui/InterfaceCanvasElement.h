#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace NuvUtils::UI {

// Base of the panels shown over a menu (message box, table of contents, settings screen): the
// menu opens one with Activate and hears on ElementClosed when it has gone.
class InterfaceCanvasElement : public engine::Component {
  public:
    InterfaceCanvasElement() = default;
    InterfaceCanvasElement(const InterfaceCanvasElement&) = default;

    // Raised with the element by dispatchClosed().
    engine::Event<InterfaceCanvasElement&> ElementClosed;
    // The canvas on the same object, found when the component is created.
    engine::Ref<engine::ui::Canvas> canvas;

    // Shows the panel.
    virtual void Activate() = 0;
    // Closes the panel.
    virtual void closeMe() = 0;
    // Raises ElementClosed with this element.
    void dispatchClosed();

    void Awake() override;

  protected:
    // Makes the panel visible: its object active and its canvas drawn.
    void showPanel();
    // Takes the panel off the screen. With a canvas only the canvas stops drawing, so that
    // the panel's timers and routines keep running; without one the object is switched off.
    void hidePanel();
    // Whether the panel is on the screen.
    bool panelShown() const;

  private:
    void findCanvas();
};

}  // namespace NuvUtils::UI
