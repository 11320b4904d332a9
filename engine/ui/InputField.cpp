/*
 * Edits a single string at its end while the field is focused. Each frame OnUpdateSelected turns
 * the typed text into whole characters and hands them to append, which goes through setText, as do
 * Backspace, Escape and the public setters. setText is where the text is validated, stored, shown
 * and announced, in that order. An edit starts in ActivateInputField, which remembers the text for
 * Escape, and ends in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// Splits typed text into its characters (UTF-8 sequences); stray bytes and control characters
// are dropped, so a field never holds half a character or an invisible one.
std::vector<std::string> typedCharacters(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length: 0xC3 shifted right by 5 is 6, so
        // two bytes. A continuation byte cannot lead and gives 0.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        // A sequence cut off by the end of the text, or followed by a byte that is not a
        // continuation, is not whole.
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // Skipping one byte, not the claimed length, lets a valid character right after a broken
        // one survive.
        if (!whole) {
            ++i;
            continue;
        }
        // Single bytes below 0x20 and 0x7F are control characters, so a Return or Backspace that
        // arrives as text adds nothing.
        if (length > 1 || (lead >= 0x20 && lead != 0x7F)) {
            out.push_back(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

// Length of the last UTF-8 character of a text.
size_t lastCharacterLength(const std::string& s) {
    // Walks back over continuation bytes to the lead byte. For 61 C3 A9 it passes A9, stops at C3
    // and returns 2; for an empty text the final min gives 0.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) {
        ++n;
    }
    return std::min(n, s.size());
}

// Counts the bytes that start a character, so a two-byte letter counts once.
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
    // The minus is accepted while nothing has been kept yet, so "a-12-3" becomes "-123".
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
        // With a limit of 2 and the bytes 61 C3 A9 62, the loop keeps 61 and C3, passes A9 and
        // stops at 62, which leaves three bytes.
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
    // An unchanged text raises nothing, but the display is still brought up to date.
    if (v == text_) {
        showText();
        return;
    }
    text_ = v;
    showText();
    // Raised last, so handlers find the new text already stored and shown.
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

void InputField::append(const std::string& character) {
    if (contentType == ContentType::IntegerNumber) {
        // A multi-byte character becomes 0 here and is refused as not being a digit.
        char c = character.size() == 1 ? character[0] : 0;
        if (!((c >= '0' && c <= '9') || (c == '-' && text_.empty()))) {
            return;
        }
    }
    if (characterLimit > 0 && characterCount(text_) >= static_cast<size_t>(characterLimit)) {
        return;
    }
    setText(text_ + character, true);
}

void InputField::removeLast() {
    if (!text_.empty()) {
        setText(text_.substr(0, text_.size() - lastCharacterLength(text_)), true);
    }
}

void InputField::ActivateInputField() {
    // A second call during an edit must not overwrite original_, or Escape would restore a
    // half-edited text. Pressing and clicking can both lead here.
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
    // Cleared before the event, so a handler that ends the edit again returns at once and
    // onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.raise(text_);
}

// Starts a new edit on a field that is still selected after Return ended the previous one.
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
    // The old text goes back before the edit ends, so onEndEdit carries the restored text.
    // Anything typed in the same frame is dropped.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        setText(original_, true);
        DeactivateInputField();
        return;
    }
    // Characters come from the typed text (layouts, accents and input methods are the
    // platform's); keys only edit. Text typed in the frame of a Return still counts.
    Ref<Component> self(this);
    for (const std::string& character : typedCharacters(Input::inputString())) {
        append(character);
        // append may run onValueChanged handlers, which can destroy the field or end the edit; the
        // remaining characters are then discarded.
        if (!self || !focused_) {
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        removeLast();
    }
    if (self && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        DeactivateInputField();
    }
}

// Brings the text component and placeholder in line with a text that was set before they were
// assigned.
void InputField::Start() {
    showText();
}

}  // namespace engine::ui
