/*
 * Checks how a row of digit sequences shows a whole number, hides leading zeros and refuses values
 * it cannot fit. The fixture builds an inactive object tree, a test may change the display's
 * fields, and wake() then activates the tree and runs one frame. Numbers reach the display either
 * through setNumber, which draws at once, or through a direct write to currentNumber, which waits
 * for the next frame. Results are read back from the visible child objects and from a counter of
 * change events shared by the three positions.
 */
#include "src/visual/ObjectSequenceNumberDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

// The object is switched off before it is returned, so components added to it afterwards stay
// asleep until SetActive(true).
GameObject& inactiveObject(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
}
using NuvUtils::Visual::ObjectSequence;
using NuvUtils::Visual::ObjectSequenceNumberDisplay;

// A display of three digit positions, each a sequence of ten digit pictures "0".."9".
class NumberDisplayTest : public ::testing::Test {
  protected:
    // Each picture is named after its digit and sits at the index of that digit, which lets
    // shown() turn the visible objects back into text. One handler serves all three sequences, so
    // events counts changes over the whole display.
    NumberDisplayTest() {
        for (int position = 0; position < 3; ++position) {
            GameObject& digit =
                GameObject::Create("Digit" + std::to_string(position), &root.transform());
            auto& seq = digit.AddComponent<ObjectSequence>();
            for (int d = 0; d < 10; ++d) {
                seq.children.emplace_back(
                    GameObject::Create(std::to_string(d), &digit.transform()));
            }
            seq.CurrentChildChanged.add([this](ObjectSequence&, uint32_t) { ++events; });
            display.numbers.emplace_back(seq);
        }
    }
    // Activation comes first, so the frame that follows is the first one the components take part
    // in.
    void wake() {
        root.SetActive(true);
        h.step();
    }
    // What each position shows: "-" when hidden, else the digit picture that is visible.
    std::string shown() {
        std::string out;
        for (auto& seq : display.numbers) {
            if (!seq->gameObject().activeSelf()) {
                out += '-';
                continue;
            }
            GameObject* look = seq->CurrentChild();
            // A "?" marks a position that is active but has no visible current picture, so a
            // half-drawn display cannot pass for a digit or a hidden place.
            out += look && look->activeSelf() ? look->name : "?";
        }
        return out;
    }

    // Declared before root and display because members are initialised in this order, and those
    // two create engine objects.
    engine::testing::Harness h;
    // Inactive until wake(), so that the components wake with their fields set.
    GameObject& root = inactiveObject("Score");
    ObjectSequenceNumberDisplay& display = root.AddComponent<ObjectSequenceNumberDisplay>();
    int events = 0;
};

TEST_F(NumberDisplayTest, ShowsNumbersWithAndWithoutLeadingZeros) {
    struct Case {
        int number;
        bool autoHideZero;
        std::string shown;
    };
    // With hiding on, 40 gives "-40": the hundreds place is hidden while the final zero stays.
    // Zero itself gives "--0", since the last position is kept.
    const std::vector<Case> cases = {
        {7, true, "--7"},  {40, true, "-40"},  {0, true, "--0"},  {305, true, "305"},
        {7, false, "007"}, {40, false, "040"}, {0, false, "000"}, {999, false, "999"},
    };
    wake();
    for (const Case& c : cases) {
        display.AutoHideZero = c.autoHideZero;
        display.setNumber(c.number == 0 ? 1 : 0);  // leave the number so the next call draws
        display.setNumber(c.number);
        EXPECT_EQ(shown(), c.shown) << c.number << " autoHideZero " << c.autoHideZero;
        EXPECT_EQ(display.currentNumber, c.number);
        EXPECT_EQ(display.oldCurrentNumber, c.number);
    }
    EXPECT_EQ(h.logs().entries().size(), 0u);
}

TEST_F(NumberDisplayTest, RefusedNumbersLeaveTheDisplayAsItWas) {
    wake();
    display.setNumber(40);
    // 1000 needs four digits and there are three positions, so the 40 drawn before must survive in
    // the pictures and in both number fields.
    display.setNumber(1000);
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "Cannot display 1000. Maximum amount of digits is: 3"));
    display.setNumber(-5);
    EXPECT_TRUE(
        h.logs().contains(engine::LogType::Warning, "Cannot display -5. Value must be positive."));
    EXPECT_EQ(shown(), "-40");
    EXPECT_EQ(display.currentNumber, 40);
    EXPECT_EQ(display.oldCurrentNumber, 40);
}

TEST_F(NumberDisplayTest, StartingAtZeroDrawsNothingInTheFirstFrame) {
    wake();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(display.reDraw);
    // Each sequence shows its own first look; no position was hidden.
    EXPECT_EQ(shown(), "000");
}

TEST_F(NumberDisplayTest, StartingAtANumberDrawsItInTheFirstFrame) {
    // Written while the tree is asleep, so the first frame finds a number that differs from the
    // zero it starts with.
    display.currentNumber = 12;
    wake();
    EXPECT_EQ(shown(), "-12");
}

TEST_F(NumberDisplayTest, WritingTheNumberDirectlyShowsItInTheNextFrame) {
    wake();
    display.currentNumber = 85;
    EXPECT_EQ(shown(), "000");
    h.step();
    EXPECT_EQ(shown(), "-85");
    // Events are compared with this snapshot because drawing 85 has already raised some.
    const int before = events;
    h.step();
    EXPECT_EQ(events, before);  // nothing changed, nothing drawn

    // Forcing the flag shows that a redraw request is consumed even when the number has not
    // changed.
    display.reDraw = true;
    h.step();
    EXPECT_EQ(events, before);  // same number as drawn last: setNumber returns early
    EXPECT_FALSE(display.reDraw);
}

TEST_F(NumberDisplayTest, PicturesMayStartFromAnotherDigit) {
    display.spritesStartFrom = 1;
    wake();
    display.setNumber(25);
    // Look index = digit - 1, so the pictures named "1" and "4" stand for 2 and 5.
    EXPECT_EQ(shown(), "-14");
}

TEST_F(NumberDisplayTest, ADisplayWithoutSequencesNeverDraws) {
    // With no positions to draw on, the request stays pending: reDraw remains true and the last
    // drawn number remains 0 although currentNumber is 3.
    display.numbers.clear();
    display.currentNumber = 3;
    wake();
    EXPECT_TRUE(display.reDraw);
    EXPECT_EQ(display.oldCurrentNumber, 0);
}

}  // namespace
