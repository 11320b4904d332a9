/*
 * Tests a keypad and the answer field that listens to it, from simulated clicks down to the
 * displayed digits. A click on a collider becomes a MathKeyPressed event with type, digit and key
 * object. The field reacts by changing the look of a digit display, moving its typing index and
 * choosing which caret blinks. KeypadScene builds the keypad and TyperScene adds a three-digit
 * field. The field is held inactive until start() is called, so a test can still change its setup
 * before that.
 */
#include "src/gameutil/MathNumberTyper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/events/MouseEventSystem.h"
#include "src/gameutil/Blinker.h"
#include "src/gameutil/MathKeyboard.h"
#include "src/visual/ObjectSequence.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using NuvUtils::GameUtil::Blinker;
using NuvUtils::GameUtil::MathKeyboard;
using NuvUtils::GameUtil::MathKeyType;
using NuvUtils::GameUtil::MathNumberTyper;
using NuvUtils::Visual::ObjectSequence;
using ::testing::ElementsAre;

const Color kFull = Color::white();
// A blinking caret alternates between these two colours, which differ only in alpha.
const Color kDim{1, 1, 1, 0.8f};

// A keypad in front of a camera: digit keys 0-9 in a row at y = 0, operation keys at y = -2,
// each a 1 x 1 collider. Keys are placed 1.5 units apart so that a click hits exactly one.
class KeypadScene : public ::testing::Test {
  protected:
    KeypadScene() {
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().position({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        GameObject& padObject = GameObject::Create("Keypad");
        pad = &padObject.AddComponent<MathKeyboard>();
        for (int digit = 0; digit < 10; ++digit) {
            // Digit d sits at x = -6.75 + 1.5 * d, so the row runs from -6.75 to 6.75, centred
            // before the camera. The position in numberKeys is the digit the key stands for.
            pad->numberKeys.emplace_back(&key("Key" + std::to_string(digit),
                                              {-6.75f + 1.5f * static_cast<float>(digit), 0, 0}));
        }
    }

    // The collider is what a simulated click hits, so an object without one could not act as a
    // key.
    GameObject& key(const std::string& name, Vector3 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().position(at);
        go.AddComponent<engine::BoxCollider2D>().size({1, 1});
        return go;
    }
    void click(GameObject& target) {
        // The harness takes pointer positions in screen coordinates, so the world position of the
        // key goes through the camera first.
        h.click(camera->WorldToScreenPoint(target.transform().position()).xy());
    }
    void clickDigit(int digit) { click(*pad->numberKeys[static_cast<size_t>(digit)]); }

    // Members are initialised before the constructor body runs, so the harness is ready by the
    // time the scene objects are created there.
    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    MathKeyboard* pad = nullptr;
};

TEST_F(KeypadScene, ClicksOnKeysRaiseTheirTypeDigitAndObject) {
    GameObject& del = key("Del", {-6, -2, 0});
    GameObject& add = key("Add", {-4.5f, -2, 0});
    GameObject& sub = key("Sub", {-3, -2, 0});
    GameObject& mul = key("Mul", {-1.5f, -2, 0});
    GameObject& div = key("Div", {0, -2, 0});
    GameObject& eq = key("Eq", {1.5f, -2, 0});
    pad->DeleteKey = &del;
    pad->AddKey = &add;
    pad->SubKey = &sub;
    pad->MultiplyKey = &mul;
    pad->DivideKey = &div;
    pad->EqualKey = &eq;
    std::vector<std::string> seen;
    pad->MathKeyPressed.add([&](MathKeyType type, int value, GameObject* k) {
        seen.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " +
                       (k ? k->name : "null"));
    });
    // The keypad was added while its key list was still empty, so it cannot hook up the keys until
    // it starts in this first frame. Keys therefore have to be assigned before this step.
    h.step();

    clickDigit(7);
    clickDigit(0);
    for (GameObject* special : {&del, &add, &sub, &mul, &div, &eq}) {
        click(*special);
    }
    // Each entry reads type, value, key name. Digit keys share type 5 and carry their digit; the
    // other keys have a type of their own and the value -1.
    EXPECT_THAT(seen, ElementsAre("5 7 Key7", "5 0 Key0", "0 -1 Del", "1 -1 Add", "2 -1 Sub",
                                  "3 -1 Mul", "4 -1 Div", "6 -1 Eq"));

    // Only clicks count: a press that is not released yet raises nothing.
    seen.clear();
    // Aims at the key of digit 3, at x = -2.25.
    h.pointerDown(camera->WorldToScreenPoint({-6.75f + 1.5f * 3, 0, 0}).xy());
    // Two frames give an event wrongly raised on press time to show up.
    h.runFrames(2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(KeypadScene, KeepsAKeysExistingEventComponentAndSkipsMissingKeys) {
    GameObject& five = *pad->numberKeys[5];
    // Added before the keypad starts, which must then reuse this component instead of adding a
    // second one. Listeners already attached to it keep working.
    auto& existing = five.AddComponent<NuvUtils::Events::MouseEventSystem>();
    int ownClicks = 0;
    existing.MouseEvent.add([&](GameObject*, NuvUtils::Events::MouseEventType type) {
        ownClicks += type == NuvUtils::Events::MouseEventType::CLICK;
    });
    // The entry is emptied but stays in the list, so the later keys keep their index and key 3
    // still reports 3, not 2.
    pad->numberKeys[2] = {};
    std::vector<int> digits;
    pad->MathKeyPressed.add([&](MathKeyType, int value, GameObject*) { digits.push_back(value); });
    h.step();
    EXPECT_EQ(five.GetComponents<NuvUtils::Events::MouseEventSystem>().size(), 1u);
    clickDigit(5);
    clickDigit(3);
    EXPECT_THAT(digits, ElementsAre(5, 3));
    EXPECT_EQ(ownClicks, 1);
}

// A three-digit answer field on the keypad, with a caret under each position. Every digit
// display has looks 0-9 and the empty look 10, and starts empty.
class TyperScene : public KeypadScene {
  protected:
    TyperScene() {
        GameObject& del = key("Del", {-6, -2, 0});
        pad->DeleteKey = &del;
        GameObject& field = GameObject::Create("Answer");
        // Kept inactive so that the component wakes only after keyboard, digits and carets have
        // been assigned.
        field.SetActive(false);
        typer = &field.AddComponent<MathNumberTyper>();
        typer->keyboard = pad;
        typer->useBlinkers = true;
        for (int position = 0; position < 3; ++position) {
            typer->digits.emplace_back(&digitDisplay(position));
            GameObject& caret = GameObject::Create("Caret" + std::to_string(position));
            carets.push_back(&caret.AddComponent<engine::SpriteRenderer>());
            typer->carretBlinkers.emplace_back(&caret.AddComponent<Blinker>());
        }
    }

    ObjectSequence& digitDisplay(int position) {
        GameObject& display = GameObject::Create("Digit" + std::to_string(position));
        auto& sequence = display.AddComponent<ObjectSequence>();
        // The children are created in the order of the looks, so child index and look are the same
        // number. Tests rely on this when they check which child is active.
        for (int look = 0; look <= 10; ++look) {
            GameObject& child = GameObject::Create(std::to_string(look), &display.transform());
            sequence.children.emplace_back(&child);
        }
        sequence.setCurrentChildIndex(10);
        return sequence;
    }
    // Starts the field.
    void start() {
        // Activating wakes the field, and the step runs the frame in which it starts.
        typer->gameObject().SetActive(true);
        h.step();
    }
    // The shown digits, "_" for an empty position.
    std::string shown() const {
        std::string text;
        for (const auto& digit : typer->digits) {
            // Look 10 is the empty one; any other look is added to '0', so look 7 gives '7'.
            const uint32_t look = digit->CurrentChildIndex();
            text += look == 10 ? '_' : static_cast<char>('0' + look);
        }
        return text;
    }
    // Which carets blink, as "100".
    std::string blinking() const {
        std::string text;
        for (const auto& caret : typer->carretBlinkers) {
            text += caret->blink ? '1' : '0';
        }
        return text;
    }
    // Feeds the handler directly, bypassing clicks and the keypad, which keeps the typing tests
    // independent of pointer handling. A 'D' deletes and any other character must be a digit.
    void press(const std::string& keys) {
        for (char c : keys) {
            if (c == 'D') {
                typer->OnMathKey(MathKeyType::DELETE, -1, nullptr);
            } else {
                typer->OnMathKey(MathKeyType::NUMBER, c - '0', nullptr);
            }
        }
    }

    MathNumberTyper* typer = nullptr;
    std::vector<engine::SpriteRenderer*> carets;
};

TEST_F(TyperScene, ClickedDigitsFillThePositionsAndReadBackAsTheNumber) {
    start();
    EXPECT_EQ(typer->Value(), 0);
    clickDigit(1);
    clickDigit(2);
    clickDigit(3);
    EXPECT_EQ(shown(), "123");
    EXPECT_EQ(typer->Value(), 123);
    // The display shows the typed look, and only that one.
    GameObject& second = typer->digits[1]->gameObject();
    // All eleven children are checked, since a display that failed to hide the previous look would
    // still show the right one.
    for (int look = 0; look <= 10; ++look) {
        EXPECT_EQ(second.transform().GetChild(look)->gameObject().activeSelf(), look == 2) << look;
    }
    click(*pad->DeleteKey);
    EXPECT_EQ(shown(), "12_");
    EXPECT_EQ(typer->Value(), 12);
}

struct TypingCase {
    const char* keys;  // digits, and D for delete
    const char* shown;
    int value;
    // The position the next digit goes to, from 0 to 3, where 3 means the field is full.
    int index;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TypingCase. It makes failures show the keys instead of raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << "keys \"" << c.keys << "\"";
}

class Typing : public TyperScene, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, ShowsValueAndNextPosition) {
    start();
    press(GetParam().keys);
    EXPECT_EQ(shown(), GetParam().shown);
    EXPECT_EQ(typer->Value(), GetParam().value);
    EXPECT_EQ(typer->currentTypingIndex, GetParam().index);
}

// In "123DDD4" three deletes bring the index back to 0, so the 4 lands in the first position and
// the index ends at 1. "05" shows that a leading zero takes up a position, index 2, without
// changing the value, 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    ::testing::Values(TypingCase{"123", "123", 123, 3}, TypingCase{"45", "45_", 45, 2},
                      TypingCase{"1234", "123", 123, 3},  // a fourth digit is ignored
                      TypingCase{"D", "___", 0, 0},       // delete at the first position
                      TypingCase{"7D", "___", 0, 0}, TypingCase{"12D", "1__", 1, 1},
                      TypingCase{"123D", "12_", 12, 2}, TypingCase{"123DDD4", "4__", 4, 1},
                      TypingCase{"0", "0__", 0, 1}, TypingCase{"05", "05_", 5, 2}));

struct ReadCase {
    std::vector<int> looks;  // 10 is empty
    int value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    for (int look : c.looks) {
        *os << look << " ";
    }
}

class Reading : public TyperScene, public ::testing::WithParamInterface<ReadCase> {};

// Content may fill positions out of order; empty positions inside the number count as 0 and
// empty positions at its right end are not part of it.
TEST_P(Reading, ValueOfShownPositions) {
    start();
    for (size_t i = 0; i < 3; ++i) {
        // Sets the displays directly and never touches the typing index, which shows that the
        // value is read from what is displayed and not from a record of typed keys.
        typer->digits[i]->setCurrentChildIndex(GetParam().looks[i]);
    }
    EXPECT_EQ(typer->Value(), GetParam().value);
}

// In {10, 2, 10} the right end is cut off and the left gap counts as 0, giving 02 = 2. A shown 0
// is a real digit, unlike an empty look, so {3, 0, 10} is 30 and not 3.
INSTANTIATE_TEST_SUITE_P(Positions, Reading,
                         ::testing::Values(ReadCase{{1, 10, 3}, 103}, ReadCase{{10, 2, 10}, 2},
                                           ReadCase{{10, 10, 10}, 0}, ReadCase{{10, 4, 5}, 45},
                                           ReadCase{{9, 10, 10}, 9}, ReadCase{{3, 0, 10}, 30}));

TEST_F(TyperScene, WithoutDigitPositionsNothingIsShownAndTheValueIsZero) {
    typer->digits.clear();
    // The three carets would not match an empty digit list, so they are switched off as well.
    typer->useBlinkers = false;
    start();
    press("12D");
    EXPECT_EQ(typer->Value(), 0);
    // With no position to fill, the index must not move, whatever is typed.
    EXPECT_EQ(typer->currentTypingIndex, 0);
}

TEST_F(TyperScene, CaretMarksThePositionTypedNext) {
    start();
    EXPECT_EQ(blinking(), "100");
    press("1");
    EXPECT_EQ(blinking(), "010");
    press("23");
    // A full field has no next position, so no caret blinks. Deleting from there brings back the
    // third caret.
    EXPECT_EQ(blinking(), "000");
    press("4");
    EXPECT_EQ(blinking(), "000");
    press("D");
    EXPECT_EQ(blinking(), "001");

    // Operation keys and clearing leave the caret alone.
    typer->OnMathKey(MathKeyType::ADD, -1, nullptr);
    typer->OnMathKey(MathKeyType::EQUAL, -1, nullptr);
    EXPECT_EQ(shown(), "12_");
    typer->Clear();
    EXPECT_EQ(shown(), "___");
    EXPECT_EQ(typer->currentTypingIndex, 0);
    EXPECT_EQ(blinking(), "001");
    // The 5 goes into the first position, since clearing reset the index to 0, and the caret moves
    // on to the second.
    press("5");
    EXPECT_EQ(blinking(), "010");
}

TEST_F(TyperScene, TypingSwitchedOffIgnoresEveryKey) {
    start();
    press("12");
    typer->canType = false;
    press("3D");
    // Goes through the keypad as well, so the switch is tested for real clicks and not only for
    // direct calls.
    clickDigit(9);
    EXPECT_EQ(shown(), "12_");
    EXPECT_EQ(blinking(), "001");
    // Typing resumes where it stopped: the ignored keys have left the index at 2, so the 3
    // completes 123.
    typer->canType = true;
    press("3");
    EXPECT_EQ(shown(), "123");
}

// Records the colour changes of one caret during `seconds`.
std::vector<std::pair<float, Color>> colourChanges(engine::testing::Harness& h,
                                                   const engine::SpriteRenderer& caret,
                                                   float seconds) {
    std::vector<std::pair<float, Color>> changes;
    Color last = caret.color;
    // Measured in engine time, which the harness moves on with each step, so the loop does not
    // depend on real time.
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
        h.step();
        // Only changes are recorded, so a caret that holds its colour gives an empty list.
        if (!(caret.color == last)) {
            last = caret.color;
            changes.emplace_back(engine::Time::time(), last);
        }
    }
    return changes;
}

TEST_F(TyperScene, CurrentCaretBlinksWhiteAndDimEveryThreeTenthsOthersHoldTheirColour) {
    start();
    // Changes 0.3 s apart fit four times into 1.25 s, with 0.05 s to spare.
    auto changes = colourChanges(h, *carets[0], 1.25f);
    ASSERT_GE(changes.size(), 4u);
    for (size_t i = 0; i < changes.size(); ++i) {
        // The first recorded change is to full white, so the caret was showing another colour when
        // recording began.
        EXPECT_EQ(changes[i].second, i % 2 == 0 ? kFull : kDim) << "change " << i;
        if (i > 0) {
            // A change is only seen at the end of a frame, so the gap may be off by up to one and
            // a half frames at 60 per second, 0.025 s.
            EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.3f, 1.5f / 60) << i;
        }
    }
    EXPECT_EQ(carets[1]->color, kFull);
    EXPECT_EQ(carets[2]->color, kFull);

    clickDigit(6);
    // A caret that loses its turn keeps whichever of the two colours it had at that moment, so the
    // test reads the colour instead of assuming one. One second would cover three changes if it
    // still blinked.
    const Color held = carets[0]->color;
    EXPECT_TRUE(colourChanges(h, *carets[0], 1).empty());
    EXPECT_EQ(carets[0]->color, held);
    EXPECT_FALSE(colourChanges(h, *carets[1], 0.7f).empty());

    // A caret that hides when idle goes transparent once its position is left.
    typer->carretBlinkers[1]->hideAfterDisplay = true;
    clickDigit(6);
    // The blinker needs a frame to apply the colour after the click has moved the caret on.
    h.step();
    EXPECT_EQ(carets[1]->color, Color::clear());
}

TEST_F(TyperScene, StartReportsOperationKeysAndMismatchedCarets) {
    const std::string operations =
        "MathNumberTyper only supports numbers and delete, but the assigned keyboard has other "
        "keys, those will be ignored!";
    const std::string mismatch = "The number of digits and blinkers must mach!";
    start();
    // The fixture's own field, with a keypad of digits and delete and as many carets as digits,
    // must start without either message.
    EXPECT_EQ(h.logs().count(operations), 0);
    EXPECT_EQ(h.logs().count(mismatch), 0);

    GameObject& other = GameObject::Create("Other");
    // Same pattern as in the fixture: the field stays inactive until it is set up, and the two
    // reports come when it starts.
    other.SetActive(false);
    auto& second = other.AddComponent<MathNumberTyper>();
    second.keyboard = pad;
    second.useBlinkers = true;
    second.digits = typer->digits;
    // One caret for three digits causes the mismatch error, and the multiply key added below
    // causes the warning.
    second.carretBlinkers = {typer->carretBlinkers[0]};
    pad->MultiplyKey = &key("Mul", {3, -2, 0});
    other.SetActive(true);
    h.step();
    EXPECT_EQ(h.logs().count(engine::LogType::Warning, operations), 1);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, mismatch), 1);
    // The short caret list does not stop typing past its end.
    second.currentTypingIndex = 2;
    second.OnMathKey(MathKeyType::NUMBER, 8, nullptr);
    // Neither position 2 nor the full state has a caret in a list of one, yet the index still
    // moves on.
    EXPECT_EQ(second.currentTypingIndex, 3);
    second.OnMathKey(MathKeyType::DELETE, -1, nullptr);
    // This caret is shared. It was blinking once the first field started, and the second field has
    // turned it off.
    EXPECT_EQ(typer->carretBlinkers[0]->blink, false);
}

TEST_F(TyperScene, DestroyedFieldNoLongerListensToTheKeypad) {
    start();
    clickDigit(4);
    engine::DestroyImmediate(&typer->gameObject());
    // The object is gone, so the fixture must not keep a pointer to it.
    typer = nullptr;
    int raised = 0;
    pad->MathKeyPressed.add([&](MathKeyType, int, GameObject*) { ++raised; });
    clickDigit(5);
    EXPECT_EQ(raised, 1);
    // Only the listener added just above is left, so the field removed its own when it was
    // destroyed. Otherwise the click would have called into a dead object.
    EXPECT_EQ(pad->MathKeyPressed.count(), 1u);
}

}  // namespace
