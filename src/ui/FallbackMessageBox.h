#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace NuvUtils::UI {

// A modal dialog any scene can show without prepared content: it builds its whole interface
// in code (dimmed backdrop, panel, scrolling message, an optional check box, buttons), stays
// above everything, follows the screen's safe area and removes itself when a button is
// pressed, handing the check box state to that button's callback.
class FallbackMessageBox : public engine::Component {
  public:
    // One button of the dialog.
    class ButtonOption {
      public:
        // ArgumentError "A button label is required." (argument "label") for an empty label.
        explicit ButtonOption(std::string label, std::function<void(bool)> onPressed = {});

        std::string Label;
        // Called with the check box state after the dialog is removed; may be empty.
        std::function<void(bool toggleOn)> OnPressed;
    };

    FallbackMessageBox() = default;
    FallbackMessageBox(const FallbackMessageBox&) = default;

    // The optional check box.
    engine::Ref<engine::ui::Toggle> toggle;
    // The dialog panel.
    engine::Ref<engine::ui::RectTransform> dialogRect;
    // The box's own canvas.
    engine::Ref<engine::ui::Canvas> canvas;
    // Screen size and safe area at the last layout.
    float lastScreenWidth = 0;
    float lastScreenHeight = 0;
    engine::Rect lastSafeArea;
    bool isShown = false;
    bool isClosing = false;

    // True when there is a check box and it is ticked.
    bool IsToggleOn() const;

    // Makes the object "FallbackMessageBox" with the component; nothing shows yet.
    static FallbackMessageBox& Create();

    // Shows the dialog once, with one button, any number of buttons or two buttons; an empty
    // `toggleMessage` means no check box. InvalidOperationError "This FallbackMessageBox has
    // already been shown." the second time; ArgumentError (argument "buttons") "Provide at
    // least one button." without buttons and "Button options cannot be null." for a missing
    // one. A refused call changes nothing.
    void Show(const std::string& message, const std::optional<ButtonOption>& button,
              const std::string& toggleMessage = "");
    void Show(const std::string& message, const std::vector<std::optional<ButtonOption>>& buttons,
              const std::string& toggleMessage = "");
    void Show(const std::string& message, const std::optional<ButtonOption>& firstButton,
              const std::optional<ButtonOption>& secondButton,
              const std::string& toggleMessage = "");
    // Removes the dialog (destroys its object), once.
    void Close();

    // Follows changes of the screen size and safe area.
    void Update() override;
    // Keeps the box above everything else.
    void LateUpdate() override;

  private:
    void setUpCanvas();
    void build(const std::string& message, const std::vector<ButtonOption>& buttons,
               const std::string& toggleMessage);
    engine::ui::RectTransform& buildDialog(engine::ui::RectTransform& overlay);
    void buildMessage(engine::ui::RectTransform& dialog, const std::string& message);
    void buildToggle(engine::ui::RectTransform& dialog, const std::string& toggleMessage);
    void buildButtons(engine::ui::RectTransform& dialog, const std::vector<ButtonOption>& buttons);
    void pressed(const std::function<void(bool)>& onPressed);
    // Centres and sizes the dialog for the current screen and safe area.
    void layoutForSafeArea();
    void stayOnTop();
};

}  // namespace NuvUtils::UI
