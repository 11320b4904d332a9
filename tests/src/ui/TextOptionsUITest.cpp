/*
 * Exercises a picker that steps through a list of texts with a left and a right arrow. The fixture
 * builds one with three options and records its OnOptionChanged events as index and text pairs, so
 * the tests can tell announced changes from the quiet ones made with SetOptionWithoutEvent. They
 * cover the arrows at both ends, refused choices, and what happens to the index when the list is
 * replaced.
 */
#include "src/ui/TextOptionsUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.h"
#include "src/common/Errors.h"

namespace ui_test {
namespace {

using NuvUtils::ArgumentError;
using NuvUtils::UI::TextOptionsUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class TextOptionsUITest : public DialogTest {
  protected:
    TextOptionsUITest() {
        makeCanvasObject("Canvas");
        picker = &makePicker("Picker", *engine::GameObject::Find("Canvas"), {0, 0},
                             {"Scăzută", "Medie", "Înaltă"});
        // Subscribed before the first step, so an event raised at start-up would be recorded too;
        // the tests that expect an empty list rely on there being none.
        picker->OnOptionChanged.add(
            [this](int32_t index, std::string text) { events.emplace_back(index, text); });
        h.step();
    }
    bool leftEnabled() const { return picker->LeftButton->interactable(); }
    bool rightEnabled() const { return picker->RightButton->interactable(); }
    const std::string& shownText() const { return picker->TextElement->text; }

    TextOptionsUI* picker = nullptr;
    std::vector<std::pair<int32_t, std::string>> events;
};

// The index runs 0, 1, 2, 1. Three clicks give three events, and the starting choice gives none.
TEST_F(TextOptionsUITest, ArrowsStepThroughTheOptions) {
    EXPECT_EQ(shownText(), "Scăzută");
    EXPECT_FALSE(leftEnabled());
    EXPECT_TRUE(rightEnabled());

    ASSERT_TRUE(h.clickObject("Canvas/Picker/Right"));
    EXPECT_EQ(picker->CurrentOptionIndex(), 1);
    EXPECT_EQ(shownText(), "Medie");
    EXPECT_TRUE(leftEnabled());
    EXPECT_TRUE(rightEnabled());
    ASSERT_TRUE(h.clickObject("Canvas/Picker/Right"));
    EXPECT_EQ(picker->TextOption(), "Înaltă");
    EXPECT_TRUE(leftEnabled());
    EXPECT_FALSE(rightEnabled());
    ASSERT_TRUE(h.clickObject("Canvas/Picker/Left"));
    EXPECT_THAT(events, ElementsAre(Pair(1, "Medie"), Pair(2, "Înaltă"), Pair(1, "Medie")));
}

TEST_F(TextOptionsUITest, StepPastEitherEndStaysButStillAnnounces) {
    // A step of -1 from index 0 is held at 0, and the later +1 from 2 is held at 2, yet both raise
    // an event with the unchanged choice. The quiet jump between them adds no entry.
    picker->ButtonClick(-1);
    picker->SetOptionWithoutEvent(2);
    picker->ButtonClick(1);
    EXPECT_EQ(picker->CurrentOptionIndex(), 2);
    EXPECT_THAT(events, ElementsAre(Pair(0, "Scăzută"), Pair(2, "Înaltă")));
}

TEST_F(TextOptionsUITest, TwoOptionsEnableOnlyTheArrowThatLeadsSomewhere) {
    picker->SetOptions({"ExoPlayer", "MediaPlayer"});
    picker->SetOptionWithoutEvent(0);
    EXPECT_FALSE(leftEnabled());
    EXPECT_TRUE(rightEnabled());
    // The overload taking a text looks up its position, here 1, which is the last of two, so the
    // arrows swap their states.
    picker->SetOptionWithoutEvent("MediaPlayer");
    EXPECT_TRUE(leftEnabled());
    EXPECT_FALSE(rightEnabled());
    EXPECT_EQ(shownText(), "MediaPlayer");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TextOptionsUITest, OptionsOutOfRangeAreRefusedAndTheChoiceStays) {
    picker->SetOptionWithoutEvent(1);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The 3 is the number of options and is itself refused; the highest accepted index is 2.
    const std::string range = "Invalid option index, must be between 0 and 3";
    for (const Case& c : {
             Case{"index -1", [this] { picker->CurrentOptionIndex(-1); }, range},
             Case{"index 3", [this] { picker->CurrentOptionIndex(3); }, range},
             Case{"quiet -1", [this] { picker->SetOptionWithoutEvent(-1); }, range},
             Case{"quiet 3", [this] { picker->SetOptionWithoutEvent(3); }, range},
             Case{"unknown text", [this] { picker->SetOptionWithoutEvent("Ultra"); },
                  "Option not found in options list: Ultra"},
         }) {
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well
        // as the type.
        try {
            c.call();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
        // The choice starts in the middle, so a slip towards either end would show here.
        EXPECT_EQ(picker->CurrentOptionIndex(), 1) << c.what;
        EXPECT_EQ(shownText(), "Medie") << c.what;
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TextOptionsUITest, NewOptionsKeepTheIndex) {
    // Index 2 was the last of three options but is the third of four afterwards, so the text
    // becomes "High" and the right arrow has somewhere to go.
    picker->SetOptionWithoutEvent(2);
    picker->SetOptions({"Low", "Medium", "High", "Ultra"});
    EXPECT_EQ(picker->CurrentOptionIndex(), 2);
    EXPECT_EQ(shownText(), "High");
    EXPECT_TRUE(rightEnabled());

    // Fewer options than the index: nothing to show, and reading the choice fails.
    picker->SetOptions({"A"});
    EXPECT_EQ(shownText(), "");
    EXPECT_THROW(picker->TextOption(), std::out_of_range);
    // The index is still 2, and one step left gives 1, which is past the only option, so the
    // picker lands on 0 and the choice can be read again.
    picker->ButtonClick(-1);
    EXPECT_EQ(picker->TextOption(), "A");
}

}  // namespace
}  // namespace ui_test
