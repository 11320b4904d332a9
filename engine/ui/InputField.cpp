#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// The character a key types, or 0.
char typedCharacter(KeyCode key, bool shift) {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
        char c = static_cast<char>('a' + (k - static_cast<int>(KeyCode::A)));
        return shift ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) {
        return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
    }
    if (k >= static_cast<int>(KeyCode::Keypad0) && k <= static_cast<int>(KeyCode::Keypad9)) {
        return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Keypad0)));
    }
    if (key == KeyCode::Space) {
        return ' ';
    }
    return 0;
}

// Length of the last UTF-8 character of a text.
size_t lastCharacterLength(const std::string& s) {
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) {
        ++n;
    }
    return std::min(n, s.size());
}

size_t characterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}
}  // namespace

std::string InputField::validated(const std::string& value) const {
    std::string out;
    if (contentType == ContentType::IntegerNumber) {
        for (char c : value) {
            if ((c >= '0' && c <= '9') || (c == '-' && out.empty())) {
                out += c;
            }
        }
    } else {
        out = value;
    }
    if (characterLimit > 0 && characterCount(out) > static_cast<size_t>(characterLimit)) {
        // Cut at the limit without splitting a character.
        size_t kept = 0, i = 0;
        while (i < out.size()) {
            if ((static_cast<unsigned char>(out[i]) & 0xC0) != 0x80) {
                if (kept == static_cast<size_t>(characterLimit)) {
                    break;
                }
                ++kept;
            }
            ++i;
        }
        out.resize(i);
    }
    return out;
}

void InputField::setText(const std::string& value, bool notify) {
    std::string v = validated(value);
    if (v == text_) {
        showText();
        return;
    }
    text_ = v;
    showText();
    if (notify) {
        onValueChanged.raise(text_);
    }
}

void InputField::text(const std::string& value) {
    setText(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    setText(value, false);
}

void InputField::showText() {
    if (Text* t = textComponent.get()) {
        t->text = text_;
    }
    if (Graphic* p = placeholder.get()) {
        p->enabled(text_.empty());
    }
}

void InputField::append(char c) {
    if (contentType == ContentType::IntegerNumber &&
        !((c >= '0' && c <= '9') || (c == '-' && text_.empty()))) {
        return;
    }
    if (characterLimit > 0 && characterCount(text_) >= static_cast<size_t>(characterLimit)) {
        return;
    }
    setText(text_ + c, true);
}

void InputField::removeLast() {
    if (!text_.empty()) {
        setText(text_.substr(0, text_.size() - lastCharacterLength(text_)), true);
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    onEndEdit.raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        setText(original_, true);
        DeactivateInputField();
        return;
    }
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (!Input::GetKeyDown(key)) {
            continue;
        }
        if (key == KeyCode::Return || key == KeyCode::KeypadEnter) {
            DeactivateInputField();
            return;
        }
        if (key == KeyCode::Backspace) {
            removeLast();
        } else if (char c = typedCharacter(key, shift)) {
            append(c);
        }
    }
}

void InputField::Start() {
    showText();
}

}  // namespace engine::ui
