/*
 * Carries one question from showing to answer. Activate wires the buttons on first use, drops the
 * old listeners, shows the panel and picks the visible buttons; a button or the end of the
 * countdown then calls dispatchPressed, which starts deliverAnswer. That routine raises the answer
 * on the next frame and, unless a new question was asked meanwhile, turns event capture back on
 * and hides the panel.
 */
#include "src/ui/MessageBox.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/events/MouseEventProccessor.h"

namespace NuvUtils::UI {

namespace {
constexpr const char* kCountdown = "MessageBoxCountdown";

// "Closing in %T% s" with 5 gives "Closing in 5 s". The search resumes behind each marker, and a
// message without one comes back unchanged.
std::string replaceMarker(const std::string& message, int32_t seconds) {
    const std::string marker = MessageBox::TIMER_MARKER;
    const std::string number = std::to_string(seconds);
    std::string out;
    size_t from = 0;
    for (size_t at = message.find(marker); at != std::string::npos;
         at = message.find(marker, from)) {
        out.append(message, from, at - from).append(number);
        from = at + marker.size();
    }
    return out.append(message, from, std::string::npos);
}

void setShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

void captureEvents(bool value) {
    Events::MouseEventProccessor::Instance()->captureEvents(value);
}
}  // namespace

// Listeners, initDone and the state of a pending answer are left at their defaults, so the first
// Activate of the copy connects the buttons to the copy itself.
MessageBox::MessageBox(const MessageBox& other)
    : InterfaceCanvasElement(other),
      yesButton(other.yesButton),
      noButton(other.noButton),
      okButton(other.okButton),
      textField(other.textField),
      currentType(other.currentType),
      currentMessage(other.currentMessage),
      currentTime(other.currentTime) {}

void MessageBox::Activate(MessageBoxType type, const std::string& message, int32_t seconds) {
    captureEvents(false);
    currentType = type;
    currentMessage = message;
    currentTime = seconds;
    Activate();
}

void MessageBox::Activate() {
    if (!initDone) {
        Init();
    }
    flushPendingAnswer();
    if (questionOpen_ && panelShown()) {
        engine::Debug::LogWarning("Messagebox is already open, its question is replaced.", this);
    }
    CancelInvoke(kCountdown);
    questionOpen_ = true;
    MessageBoxButtonPressed.clear();
    ++questionNumber_;
    showPanel();

    const bool yesNo = currentType != MessageBoxType::OK;
    setShown(yesButton, yesNo);
    setShown(noButton, yesNo);
    setShown(okButton, !yesNo);

    if (currentType == MessageBoxType::YES_NO_TIMEOUT) {
        showText(replaceMarker(currentMessage, currentTime));
        // The first step comes after one second: starting from 3, the text shows 3, 2, 1, 0, and
        // No is chosen as 0 appears.
        InvokeRepeating([this] { countdownStep(); }, 1, 1, kCountdown);
    } else {
        showText(currentMessage);
    }
}

void MessageBox::closeMe() {
    engine::Debug::LogWarning("Messagebox cannot be force closed!", this);
}

void MessageBox::dispatchPressed(MessageBoxButton button) {
    CancelInvoke(kCountdown);
    questionOpen_ = false;
    if (answerPending_) {
        // A second press in the same frame: the question has its answer already.
        return;
    }
    answerPending_ = true;
    pendingAnswer_ = button;
    answerRoutine_ = StartCoroutine(deliverAnswer(button));
}

void MessageBox::Init() {
    initDone = true;
    if (yesButton) {
        yesButton->onClick.add(this, [this] { dispatchPressed(MessageBoxButton::YES); });
    }
    if (noButton) {
        noButton->onClick.add(this, [this] { dispatchPressed(MessageBoxButton::NO); });
    }
    if (okButton) {
        okButton->onClick.add(this, [this] { dispatchPressed(MessageBoxButton::OK); });
    }
}

void MessageBox::countdownStep() {
    --currentTime;
    showText(replaceMarker(currentMessage, currentTime));
    if (currentTime == 0) {
        dispatchPressed(MessageBoxButton::NO);
    }
}

void MessageBox::showText(const std::string& text) {
    if (textField) {
        textField->text = text;
    } else {
        engine::Debug::LogWarning("Messagebox has no text field to show its message in.", this);
    }
}

engine::Routine MessageBox::deliverAnswer(MessageBoxButton button) {
    co_await engine::NextFrame{};
    // Cleared before the event is raised; otherwise a listener calling Activate would find this
    // answer still pending and raise it again.
    answerPending_ = false;
    answerRoutine_ = {};
    // Taken before the listeners run: if this is question 4 and one of them activates the box, the
    // number becomes 5 and the hiding below is skipped.
    const int question = questionNumber_;
    MessageBoxButtonPressed.invoke(button);
    if (question != questionNumber_) {
        // A listener asked the next question at once: that one stays open.
        co_return;
    }
    captureEvents(true);
    hidePanel();
}

void MessageBox::flushPendingAnswer() {
    if (!answerPending_) {
        return;
    }
    // Without this stop the routine would raise the old answer again a frame later, to the new
    // question's listeners.
    StopCoroutine(answerRoutine_);
    answerRoutine_ = {};
    answerPending_ = false;
    MessageBoxButtonPressed.invoke(pendingAnswer_);
}

}  // namespace NuvUtils::UI
