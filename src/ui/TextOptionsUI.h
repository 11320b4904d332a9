#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace NuvUtils::UI {

// A small left / right picker over a list of texts: the arrows step through the options and
// the text shows the chosen one.
class TextOptionsUI : public engine::Component {
  public:
    TextOptionsUI() = default;
    // A copy (of a prefab, say) wires its own arrows.
    TextOptionsUI(const TextOptionsUI& other);

    // Raised with (index, option text) when the choice is set through CurrentOptionIndex.
    engine::Event<int32_t, std::string> OnOptionChanged;
    engine::Ref<engine::ui::Button> LeftButton;
    engine::Ref<engine::ui::Button> RightButton;
    // Shows the chosen option.
    engine::Ref<engine::ui::Text> TextElement;
    // The options, in order.
    std::vector<std::string> Options;

    int32_t CurrentOptionIndex() const { return currentOptionIndex_; }
    // Chooses an option, redraws and raises OnOptionChanged. ArgumentError "Invalid option
    // index, must be between 0 and " + the number of options when there is no such option;
    // the choice stays as it was.
    void CurrentOptionIndex(int32_t value);
    // The chosen option's text; std::out_of_range when the index names no option.
    const std::string& TextOption() const;

    // Chooses an option and redraws, without the event (same check as CurrentOptionIndex).
    void SetOptionWithoutEvent(int32_t index);
    // Chooses the option with this text, without the event. ArgumentError "Option not found
    // in options list: " + the text for a text that is not an option.
    void SetOptionWithoutEvent(const std::string& option);
    // Replaces the options and redraws; the index stays.
    void SetOptions(std::vector<std::string> options);
    // Steps by `direction` (-1 left, +1 right), held within the options, and sets the result
    // through CurrentOptionIndex, so the event comes even when the choice did not move.
    void ButtonClick(int32_t direction);
    // Enables each arrow only where there is an option that way and shows the chosen text.
    void RenderOption();

    // Sets the index as stored in a scene file, before any options may be known.
    void loadIndex(int32_t value) { currentOptionIndex_ = value; }

    void Awake() override;
    void Start() override;

  private:
    void checkIndex(int32_t index, const char* argument) const;
    // Connects the arrows set so far (once each): on a picker built in code they may come
    // after the component woke.
    void wireButtons();

    int32_t currentOptionIndex_ = 0;
    bool leftWired_ = false;
    bool rightWired_ = false;
};

}  // namespace NuvUtils::UI
