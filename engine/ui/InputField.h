#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// What an input field accepts.
enum class ContentType {
    Standard,
    // Digits, with one minus sign in front.
    IntegerNumber,
};

// A one-line text entry. Selecting it (pressing it) gives it the keyboard: typed characters
// (any letters, digits, signs and spaces the keyboard makes) are added at the end, one change
// each, Backspace removes the last character,
// Return or Enter ends the edit, Escape ends it and restores the text it had when the edit
// began; selecting something else ends it too. Every end raises `onEndEdit` with the text.
// The text shows in `textComponent`; `placeholder` shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
  public:
    InputField() = default;
    InputField(const InputField&) = default;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    // Most characters kept (0: no limit).
    int characterLimit = 0;
    // Raised on every change of the text while editing or when set.
    Event<const std::string&> onValueChanged;
    // Raised when an edit ends, with the final text.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (characters the content type refuses are dropped); raises
    // onValueChanged when it changed.
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    // True while the field has the keyboard.
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void Start() override;

  private:
    std::string validated(const std::string& value) const;
    // Adds one typed character (UTF-8) if the content type and the limit allow it.
    void append(const std::string& character);
    void removeLast();
    void setText(const std::string& value, bool notify);
    void showText();

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine::ui
