/*
 * Keeps one index into a list of texts and draws it as a label with two arrows. Arrow clicks run
 * through ButtonClick into the CurrentOptionIndex setter, which checks, stores, redraws and then
 * raises the event; the SetOptionWithoutEvent pair does the same without the event. Replacing the
 * options leaves the index alone, so it can lie outside the list, and RenderOption is written to
 * cope with that.
 */
#include "src/ui/TextOptionsUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/common/Errors.h"

namespace NuvUtils::UI {

// The listeners of OnOptionChanged and the two wired flags are left out on purpose: with the flags
// at false, the copy connects its arrows when it wakes.
TextOptionsUI::TextOptionsUI(const TextOptionsUI& other)
    : engine::Component(other),
      LeftButton(other.LeftButton),
      RightButton(other.RightButton),
      TextElement(other.TextElement),
      Options(other.Options),
      currentOptionIndex_(other.currentOptionIndex_) {}

void TextOptionsUI::CurrentOptionIndex(int32_t value) {
    checkIndex(value, "value");
    currentOptionIndex_ = value;
    RenderOption();
    // Raised last, so a listener that reads the picker already finds the new index and label.
    OnOptionChanged.invoke(value, Options[static_cast<size_t>(value)]);
}

const std::string& TextOptionsUI::TextOption() const {
    if (currentOptionIndex_ < 0) {
        throw std::out_of_range("The chosen option index is below 0.");
    }
    return Options.at(static_cast<size_t>(currentOptionIndex_));
}

void TextOptionsUI::SetOptionWithoutEvent(int32_t index) {
    checkIndex(index, "index");
    currentOptionIndex_ = index;
    RenderOption();
}

void TextOptionsUI::SetOptionWithoutEvent(const std::string& option) {
    auto found = std::find(Options.begin(), Options.end(), option);
    if (found == Options.end()) {
        throw ArgumentError("Option not found in options list: " + option, "option");
    }
    SetOptionWithoutEvent(static_cast<int32_t>(found - Options.begin()));
}

void TextOptionsUI::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    RenderOption();
}

void TextOptionsUI::ButtonClick(int32_t direction) {
    const int32_t last = static_cast<int32_t>(Options.size()) - 1;
    // The upper bound is applied before the lower one. With 3 options, index 2 and direction 1
    // give 3, which is held to 2; with no options last is -1, the result is 0, and checkIndex
    // rejects it.
    CurrentOptionIndex(std::max(0, std::min(currentOptionIndex_ + direction, last)));
}

void TextOptionsUI::RenderOption() {
    const int32_t count = static_cast<int32_t>(Options.size());
    if (LeftButton) {
        LeftButton->interactable(currentOptionIndex_ > 0);
    }
    if (RightButton) {
        RightButton->interactable(currentOptionIndex_ < count - 1);
    }
    if (TextElement) {
        // The index can miss the list after loadIndex or after SetOptions with a shorter list; the
        // label is then blank instead of reading past the end.
        const bool valid = currentOptionIndex_ >= 0 && currentOptionIndex_ < count;
        TextElement->text = valid ? Options[static_cast<size_t>(currentOptionIndex_)] : "";
    }
}

void TextOptionsUI::Awake() {
    wireButtons();
    RenderOption();
}

void TextOptionsUI::Start() {
    wireButtons();
    RenderOption();
}

void TextOptionsUI::wireButtons() {
    // The flag keeps the second call, from Start, from adding the same handler again, which would
    // make one click step twice.
    if (LeftButton && !leftWired_) {
        leftWired_ = true;
        LeftButton->onClick.add(this, [this] { ButtonClick(-1); });
    }
    if (RightButton && !rightWired_) {
        rightWired_ = true;
        RightButton->onClick.add(this, [this] { ButtonClick(1); });
    }
}

void TextOptionsUI::checkIndex(int32_t index, const char* argument) const {
    if (index < 0 || index >= static_cast<int32_t>(Options.size())) {
        throw ArgumentError(
            "Invalid option index, must be between 0 and " + std::to_string(Options.size()),
            argument);
    }
}

}  // namespace NuvUtils::UI
