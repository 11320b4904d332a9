/*
 * Checks the question box that shows a text with Yes, No or OK, turns pointer events off while it
 * is open and reports the answer through an event. The fixture wires the box by hand, and the
 * tests open it with Activate, press a button or let time run, then compare the recorded answers.
 * Two rules of order run through them: Activate drops earlier listeners, so subscribing comes
 * after it, and an answer is delivered one frame after the press.
 */
#include "src/ui/MessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/Debug.h"

namespace ui_test {
namespace {

using NuvUtils::UI::MessageBox;
using NuvUtils::UI::MessageBoxButton;
using NuvUtils::UI::MessageBoxType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The marker %T% stands for the remaining seconds; the line break is part of the text and has to
// come through unchanged.
constexpr const char* kResolutionQuestion =
    "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la rezoluția "
    "anterioară.";

// The same question with the marker already replaced, as the box is expected to show it.
std::string resolutionQuestion(int seconds) {
    return "Dorești să păstrezi această rezoluție?\r\nÎn " + std::to_string(seconds) +
           " secunde vei reveni la rezoluția anterioară.";
}

// A box with its three buttons side by side and its text above them.
class MessageBoxTest : public DialogTest {
  protected:
    // Buttons are 160 wide and 300 apart, so a click on one cannot land on its neighbour. The
    // canvas is switched off before the first frame, so the box begins hidden as it would in a
    // scene.
    MessageBoxTest() {
        auto& go = makeCanvasObject("MessageBox");
        auto& yes = makeButton("Yes", go, {-300, -200});
        auto& no = makeButton("No", go, {0, -200});
        auto& ok = makeButton("OK", go, {300, -200});
        auto& text = makeText("Text", go, {0, 100});
        box = &go.AddComponent<MessageBox>();
        box->yesButton = &yes;
        box->noButton = &no;
        box->okButton = &ok;
        box->textField = &text;
        box->canvas->enabled(false);
        h.step();
    }

    // Activates and subscribes a recorder of the answers, as callers do.
    void ask(MessageBoxType type, const std::string& message, int seconds = 0) {
        // Activate first: it clears the listeners, and one added earlier would never hear the
        // answer.
        box->Activate(type, message, seconds);
        box->MessageBoxButtonPressed.add([this](MessageBoxButton b) { answers.push_back(b); });
    }
    std::string shownText() const { return box->textField->text; }
    // The lookup passes over switched-off objects, so a button hidden for this kind of question
    // counts as not shown.
    bool shown(const char* button) const {
        return engine::GameObject::Find("MessageBox/" + std::string(button)) != nullptr;
    }
    // Showing and hiding switches the canvas and leaves the object active.
    bool boxVisible() const { return box->canvas->enabled(); }

    MessageBox* box = nullptr;
    std::vector<MessageBoxButton> answers;
};

// Remaining time is shown rounded up: after 1 second 14 are left, and after 14.5 the last half
// second still reads 1. When the time runs out the box answers NO by itself.
TEST_F(MessageBoxTest, TimedQuestionCountsDownAndAnswersNoWhenTheTimeIsUp) {
    ask(MessageBoxType::YES_NO_TIMEOUT, kResolutionQuestion, 15);
    EXPECT_TRUE(boxVisible());
    EXPECT_FALSE(pointerEventsOn());
    EXPECT_EQ(shownText(), resolutionQuestion(15));
    EXPECT_TRUE(shown("Yes"));
    EXPECT_TRUE(shown("No"));
    EXPECT_FALSE(shown("OK"));

    h.runFor(1.0f);
    EXPECT_EQ(shownText(), resolutionQuestion(14));
    h.runFor(13.5f);
    EXPECT_EQ(shownText(), resolutionQuestion(1));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(boxVisible());

    h.runFor(0.6f);
    // One more frame, since an answer by timeout is delivered with the same delay as a press.
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::NO));
    EXPECT_EQ(shownText(), resolutionQuestion(0));
    EXPECT_TRUE(pointerEventsOn());
    EXPECT_FALSE(boxVisible());

    // Time goes on after the answer, and no second NO may follow.
    h.runFor(3);
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::NO));
}

// Until the next frame the press changes nothing that can be seen: the box stays visible and
// pointer events stay off.
TEST_F(MessageBoxTest, AnswerArrivesOneFrameAfterThePress) {
    ask(MessageBoxType::YES_NO, "Ești sigur?");
    box->dispatchPressed(MessageBoxButton::YES);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(boxVisible());
    EXPECT_FALSE(pointerEventsOn());
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::YES));
    EXPECT_FALSE(boxVisible());
    EXPECT_TRUE(pointerEventsOn());
}

// Only the timed type counts down. The others ignore the seconds passed to them and show %T% as it
// stands.
TEST_F(MessageBoxTest, UntimedQuestionsShowTheirButtonsAndKeepTheMarker) {
    struct Case {
        MessageBoxType type;
        const char* press;
        MessageBoxButton answer;
    };
    for (const Case& c : {Case{MessageBoxType::YES_NO, "No", MessageBoxButton::NO},
                          Case{MessageBoxType::OK, "OK", MessageBoxButton::OK}}) {
        // The box is reused for the second case. The recorder of the first is dropped by Activate,
        // or the OK would be recorded twice.
        answers.clear();
        ask(c.type, "Mai ai %T% încercări.", 5);
        // Yes and No appear together, and OK appears in exactly the opposite case.
        const bool yesNo = c.type == MessageBoxType::YES_NO;
        EXPECT_EQ(shown("Yes"), yesNo);
        EXPECT_EQ(shown("No"), yesNo);
        EXPECT_EQ(shown("OK"), !yesNo);
        EXPECT_EQ(shownText(), "Mai ai %T% încercări.");
        h.runFor(2);
        EXPECT_EQ(shownText(), "Mai ai %T% încercări.") << "no countdown";
        EXPECT_THAT(answers, IsEmpty());

        ASSERT_TRUE(h.clickObject(std::string("MessageBox/") + c.press));
        h.step();
        EXPECT_THAT(answers, ElementsAre(c.answer));
        EXPECT_FALSE(boxVisible());
    }
}

// Starting at zero means no time limit: the count runs on below zero and does not answer NO.
// Rounding up still applies, so -3.5 reads -3, and both markers in the text are replaced.
TEST_F(MessageBoxTest, CountdownStartedAtZeroNeverEndsByItself) {
    ask(MessageBoxType::YES_NO_TIMEOUT, "%T% / %T%", 0);
    EXPECT_EQ(shownText(), "0 / 0");
    h.runFor(3.5f);
    EXPECT_EQ(shownText(), "-3 / -3");
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_TRUE(h.clickObject("MessageBox/No"));
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::NO));
}

// A press ends the countdown for good. After 2.5 of 15 seconds 12.5 are left, shown as 13, and the
// text keeps that number afterwards.
TEST_F(MessageBoxTest, PressingYesStopsTheCountdown) {
    ask(MessageBoxType::YES_NO_TIMEOUT, kResolutionQuestion, 15);
    h.runFor(2.5f);
    ASSERT_TRUE(h.clickObject("MessageBox/Yes"));
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::YES));
    const std::string frozen = shownText();
    EXPECT_EQ(frozen, resolutionQuestion(13));
    // Well past the original 15 seconds, so a countdown still running would have added a NO.
    h.runFor(20);
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::YES));
    EXPECT_EQ(shownText(), frozen);
}

// Listeners belong to one question. One added before Activate hears nothing, and one from an
// earlier question hears nothing of the next.
TEST_F(MessageBoxTest, OnlyListenersOfTheCurrentQuestionHearTheAnswer) {
    std::vector<MessageBoxButton> early;
    box->MessageBoxButtonPressed.add([&](MessageBoxButton b) { early.push_back(b); });
    ask(MessageBoxType::OK, "Gata!");
    ASSERT_TRUE(h.clickObject("MessageBox/OK"));
    h.step();
    EXPECT_THAT(early, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::OK));

    // The same box asks again: its buttons answer once, and the old listener is gone.
    std::vector<MessageBoxButton> second;
    box->Activate(MessageBoxType::YES_NO, "Încă o dată?", 0);
    box->MessageBoxButtonPressed.add([&](MessageBoxButton b) { second.push_back(b); });
    ASSERT_TRUE(h.clickObject("MessageBox/Yes"));
    h.step();
    // A single YES also shows that asking again does not attach the buttons a second time.
    EXPECT_THAT(second, ElementsAre(MessageBoxButton::YES));
    // Still the one OK from before: the recorder was removed by the second Activate.
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::OK));
}

// A question needs an answer, so closeMe logs a warning and leaves the box, the pointer lock and
// the countdown as they are.
TEST_F(MessageBoxTest, CannotBeClosedFromOutside) {
    ask(MessageBoxType::YES_NO_TIMEOUT, "%T%", 5);
    box->closeMe();
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning, "Messagebox cannot be force closed!"));
    EXPECT_TRUE(boxVisible());
    EXPECT_FALSE(pointerEventsOn());
    // The extra tenth of a second leaves room for the frame that delivers the timeout answer.
    h.runFor(5.1f);
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::NO));
}

// A new question takes over from an unanswered one. The first gets no answer at all, not even NO,
// and its countdown ends.
TEST_F(MessageBoxTest, QuestionAskedWhileOneIsOpenReplacesItWithAWarning) {
    std::vector<MessageBoxButton> first;
    box->Activate(MessageBoxType::YES_NO_TIMEOUT, "%T%", 3);
    box->MessageBoxButtonPressed.add([&](MessageBoxButton b) { first.push_back(b); });
    h.runFor(1.5f);

    ask(MessageBoxType::OK, "Altă întrebare");
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "Messagebox is already open, its question is replaced."));
    EXPECT_EQ(shownText(), "Altă întrebare");
    EXPECT_TRUE(shown("OK"));
    // The old question had 1.5 seconds left, so its timeout would have fallen well within these 5.
    h.runFor(5);
    EXPECT_EQ(shownText(), "Altă întrebare") << "the old countdown stopped";
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(pointerEventsOn());

    ASSERT_TRUE(h.clickObject("MessageBox/OK"));
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::OK));
}

// Unlike an abandoned question, one that has been answered must not lose its answer. Activate
// delivers the waiting YES at once, before it drops the listeners.
TEST_F(MessageBoxTest, AnswerGivenBeforeTheNextQuestionStillReachesItsListener) {
    std::vector<MessageBoxButton> first;
    box->Activate(MessageBoxType::YES_NO, "Prima", 0);
    box->MessageBoxButtonPressed.add([&](MessageBoxButton b) { first.push_back(b); });
    box->dispatchPressed(MessageBoxButton::YES);
    // The next question comes in the same frame, before the answer's frame.
    ask(MessageBoxType::OK, "A doua");
    EXPECT_THAT(first, ElementsAre(MessageBoxButton::YES));
    // These frames cover the moment when the YES was originally due; it must neither arrive twice
    // nor close the new question.
    h.runFrames(3);
    EXPECT_THAT(first, ElementsAre(MessageBoxButton::YES));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(boxVisible()) << "the second question stays open";
    EXPECT_FALSE(pointerEventsOn());
}

// Covers a listener that calls Activate while its own answer is being delivered. The closing that
// follows an answer has to notice the new question and leave the box open.
TEST_F(MessageBoxTest, ListenerAskingTheNextQuestionKeepsTheBoxOpen) {
    box->Activate(MessageBoxType::YES_NO, "Prima", 0);
    box->MessageBoxButtonPressed.add(
        [this](MessageBoxButton) { ask(MessageBoxType::OK, "A doua"); });
    box->dispatchPressed(MessageBoxButton::NO);
    h.step();
    EXPECT_TRUE(boxVisible());
    EXPECT_FALSE(pointerEventsOn());
    EXPECT_EQ(shownText(), "A doua");
    ASSERT_TRUE(h.clickObject("MessageBox/OK"));
    h.step();
    // The recorder joined during the delivery of NO and did not receive it; it heard the later OK
    // alone.
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::OK));
    EXPECT_FALSE(boxVisible());
}

}  // namespace
}  // namespace ui_test
