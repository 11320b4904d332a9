#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/InterfaceCanvasElement.h"

namespace NuvUtils::UI {

// The kind of question a message box asks.
enum class MessageBoxType : int32_t {
    // Yes and No, with a countdown after which No is chosen by itself.
    YES_NO_TIMEOUT = 0,
    YES_NO = 1,
    OK = 2,
};

// The answer given in a message box.
enum class MessageBoxButton : int32_t {
    YES = 0,
    NO = 1,
    OK = 2,
};

// The in-scene question or notice: a text with Yes and No, Yes and No with a countdown, or a
// single OK. While it is open the scene's pointer events are off. It closes only by an answer,
// which is raised one frame after the press.
class MessageBox : public InterfaceCanvasElement {
  public:
    // A listener of MessageBoxButtonPressed.
    using MessageBoxButtonDeleage = std::function<void(MessageBoxButton pressed)>;
    // Placeholder for the remaining seconds in the message.
    static constexpr const char* TIMER_MARKER = "%T%";

    MessageBox() = default;
    // A copy (of a prefab, say) wires its own buttons and has no question open.
    MessageBox(const MessageBox& other);

    // The answer, raised once per question. Activate drops every listener, so callers
    // subscribe after activating.
    engine::Event<MessageBoxButton> MessageBoxButtonPressed;

    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Text> textField;
    MessageBoxType currentType = MessageBoxType::OK;
    // The question's text, placeholder included.
    std::string currentMessage;
    // Seconds left (countdown questions only).
    int32_t currentTime = 0;
    // The buttons have been wired.
    bool initDone = false;

    // Switches the scene's pointer events off, keeps the question and shows it.
    void Activate(MessageBoxType type, const std::string& message, int32_t seconds);
    // Shows the box for the stored question.
    void Activate() override;
    // Refused with a warning: the box closes only by an answer.
    void closeMe() override;
    // Answers the question: the countdown stops and, one frame later, the answer is raised,
    // pointer events come back on and the box hides.
    void dispatchPressed(MessageBoxButton button);

  private:
    void Init();
    // One second of the countdown.
    void countdownStep();
    void showText(const std::string& text);
    engine::Routine deliverAnswer(MessageBoxButton button);
    // Hands a pending answer to its listeners now, before a new question replaces them.
    void flushPendingAnswer();

    // A question is shown and not answered yet.
    bool questionOpen_ = false;
    // An answer waiting for its frame.
    bool answerPending_ = false;
    MessageBoxButton pendingAnswer_ = MessageBoxButton::NO;
    engine::Coroutine answerRoutine_;
    // Counts questions, so that an answer does not close a question asked while it was raised.
    int questionNumber_ = 0;
};

}  // namespace NuvUtils::UI
