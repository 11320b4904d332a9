/*
 * Sliders, toggles, input fields and scroll views are operated here as a user would, through
 * pointer, wheel, key and text input. Fixture helpers build each widget at a known place on the
 * 400 x 300 screen, at one pixel per unit, and run a frame before handing it over. Tests then send
 * input in screen coordinates and check both the widget's state and the events its listeners
 * recorded. Those lists also show when no event was sent, so the order and number of actions in a
 * test matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;
using uitest::sameRect;

namespace {

// Base for the widget tests: a pointer move that takes its own frame and a slider whose change
// events are recorded.
class Widgets : public uitest::UiTest {
  protected:
    // Stepping after each move makes the widget see every position, where several queued moves
    // would share a frame.
    void move(Vector2 to) {
        Input::queue({InputEvent::Kind::MouseMove, to, 0, KeyCode::None});
        h.step();
    }
    void key(InputEvent::Kind kind, KeyCode code) {
        Input::queue({kind, {}, 0, code});
        h.step();
    }

    // A slider 200 units wide across the screen centre (screen x 100 .. 300) with the usual
    // fill and handle areas.
    Slider& makeSlider() {
        Canvas& canvas = makeCanvas();
        auto& rt = makeBox("Slider", canvas.transform(), {0, 0}, {200, 20});
        rt.gameObject().AddComponent<Image>();  // the background takes the pointer
        auto& slider = rt.gameObject().AddComponent<Slider>();
        auto& fillArea = makeRect("Fill Area", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The slider positions the fill and the handle by moving their anchors inside the areas
        // around them, so the sizes given here are only what is added to the anchored span:
        // nothing for the fill, 20 units of width for the handle.
        auto& fill = makeRect("Fill", fillArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill.gameObject().AddComponent<Image>();
        auto& handleArea =
            makeRect("Handle Area", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& handle =
            makeRect("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        slider.targetGraphic = Ref<Graphic>(&handle.gameObject().AddComponent<Image>());
        slider.fillRect = Ref<RectTransform>(&fill);
        slider.handleRect = Ref<RectTransform>(&handle);
        // The test fixture keeps the list, so the lambda must not outlive it. Every notification
        // is appended, including those caused by setters.
        slider.onValueChanged.add([this](float v) { values.push_back(v); });
        h.step();
        return slider;
    }

    std::vector<float> values;
};

TEST_F(Widgets, SliderFollowsPressAndDrag) {
    Slider& slider = makeSlider();
    // The value 0 stays valid in the wider range, so no event is sent and the expected list starts
    // with the press.
    slider.maxValue(100);
    // At value 0 the handle covers x 90 to 110. A press at 150 is 50 of 200 units along, giving 25
    // of 100.
    h.pointerDown({150, 150});  // a quarter along, beside the handle
    EXPECT_FLOAT_EQ(slider.value(), 25);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &slider.gameObject());
    move({152, 150});  // sliders follow without a drag threshold
    EXPECT_FLOAT_EQ(slider.value(), 26);
    move({250, 150});
    EXPECT_FLOAT_EQ(slider.value(), 75);
    // The pointer is outside the slider in both directions, yet the drag goes on and the value is
    // held at its maximum.
    move({380, 170});  // past the end
    EXPECT_FLOAT_EQ(slider.value(), 100);
    h.pointerUp({380, 170});
    move({120, 150});  // released: no more changes
    EXPECT_FLOAT_EQ(slider.value(), 100);
    std::vector<float> expected{25, 26, 75, 100};
    EXPECT_EQ(values, expected);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 1);
    // The handle is centred on the slider's right end at x 300, so its 20 units start at 290.
    EXPECT_TRUE(sameRect(slider.handleRect->screenRect(), {290, 140, 20, 20}));
}

TEST_F(Widgets, SliderHandleKeepsItsGripPoint) {
    Slider& slider = makeSlider();
    slider.maxValue(100);
    slider.value(50);  // handle centred at x 200
    // Setting the value above sent an event; dropping it leaves the list to the pointer alone.
    values.clear();
    h.pointerDown({205, 150});  // on the handle, 5 right of its centre: no jump
    EXPECT_FLOAT_EQ(slider.value(), 50);
    // The 5-unit offset from the press is kept: 255 - 5 = 250, which is 150 of 200 units, or 75.
    // The press itself changed nothing and so sent no event.
    move({255, 150});
    EXPECT_FLOAT_EQ(slider.value(), 75);
    h.pointerUp({255, 150});
    EXPECT_EQ(values, std::vector<float>{75});
}

TEST_F(Widgets, SliderValuesAreClampedRoundedAndReversed) {
    Slider& slider = makeSlider();
    slider.maxValue(10);
    slider.wholeNumbers(true);
    h.pointerDown({166, 150});  // 3.3 of 10
    EXPECT_FLOAT_EQ(slider.value(), 3);
    h.pointerUp({166, 150});
    // Clamped to 10 before it is stored and reported.
    slider.value(42);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // The 4 is missing from the expected list because this setter sends no event.
    slider.SetValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
    slider.minValue(5);  // the value moves into the new range and says so
    EXPECT_FLOAT_EQ(slider.value(), 5);
    std::vector<float> expected{3, 10, 5};
    EXPECT_EQ(values, expected);

    slider.wholeNumbers(false);
    slider.minValue(0);
    // From the right end at x 300, a press at 150 is 150 of 200 units along: 7.5 of 10. Rounding
    // was switched off above, or the half would be lost. The fill now grows from the right, so its
    // left anchor is 1 - 0.75 = 0.25.
    slider.direction = SliderDirection::RightToLeft;
    h.pointerDown({150, 150});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    h.pointerUp({150, 150});
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMin().x, 0.25f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndHidesItsCheckGraphic) {
    Canvas& canvas = makeCanvas();
    auto& box = makeBox("Toggle", canvas.transform(), {0, 0}, {30, 30});
    box.gameObject().AddComponent<Image>();
    auto& check = makeRect("Check", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& mark = check.gameObject().AddComponent<Image>();
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = Ref<Graphic>(&mark);
    std::vector<bool> changes;
    toggle.onValueChanged.add([&](bool on) { changes.push_back(on); });
    h.step();
    EXPECT_FALSE(toggle.isOn());
    // The mark is hidden through its alpha.
    EXPECT_EQ(mark.subtreeAlpha(), 0);
    h.click({200, 150});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(mark.subtreeAlpha(), 1);
    h.click({200, 150});
    EXPECT_FALSE(toggle.isOn());
    // Neither the silent setter nor the click on the disabled toggle may add an event, so the list
    // ends with the two real clicks.
    toggle.SetIsOnWithoutNotify(true);
    toggle.interactable(false);
    h.click({200, 150});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Adds an input field with a text and a placeholder, plus a second widget that can take the
// selection away. Finished edits are recorded in order.
class TextEntry : public Widgets {
  protected:
    InputField& makeField(ContentType type) {
        Canvas& canvas = makeCanvas();
        // Centred 50 units above the middle of the screen: clicks at (200, 200) hit the field.
        auto& rt = makeBox("Field", canvas.transform(), {0, 50}, {200, 40});
        rt.gameObject().AddComponent<Image>();
        auto& label = makeRect("Text", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& text = label.gameObject().AddComponent<Text>();
        text.font = Font::defaultFont();
        auto& hint = makeRect("Hint", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& placeholder = hint.gameObject().AddComponent<Text>();
        placeholder.text = "Number";
        auto& field = rt.gameObject().AddComponent<InputField>();
        field.textComponent = Ref<Text>(&text);
        field.placeholder = Ref<Graphic>(&placeholder);
        field.contentType = type;
        field.onEndEdit.add([this](const std::string& t) { ended.push_back(t); });
        // Centred at (200, 70), clear of the field, so a click there moves the selection.
        auto& other = makeBox("Other", canvas.transform(), {0, -80}, {100, 40});
        other.gameObject().AddComponent<Image>();
        other.gameObject().AddComponent<Button>();
        h.step();
        return field;
    }

    std::vector<std::string> ended;
};

TEST_F(TextEntry, TypedTextReachesTheFocusedFieldUntilReturn) {
    InputField& field = makeField(ContentType::IntegerNumber);
    std::vector<std::string> changes;
    field.onValueChanged.add([&](const std::string& t) { changes.push_back(t); });
    h.typeText("1");
    EXPECT_EQ(field.text(), "");  // not focused yet
    h.click({200, 200});
    EXPECT_TRUE(field.isFocused());
    // The minus is accepted at the start and refused after "-42"; the letter and the space are
    // dropped. Refused characters send no change event.
    h.typeText("-4a 2-");
    EXPECT_EQ(field.text(), "-42");
    EXPECT_EQ(changes, (std::vector<std::string>{"-", "-4", "-42"}));  // one change a character
    // The field writes its content into the text component and switches the placeholder off while
    // there is any.
    EXPECT_EQ(field.textComponent->text, "-42");
    EXPECT_FALSE(field.placeholder->enabled());
    // Keys edit but do not type: the window's text input types (a key gives both).
    h.pressKey(KeyCode::Alpha7);
    EXPECT_EQ(field.text(), "-42");
    EXPECT_TRUE(ended.empty());
    h.pressKey(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-42"});
    // Return ended the edit and the focus, so later typing no longer arrives.
    h.typeText("7");
    EXPECT_EQ(field.text(), "-42");
}

TEST_F(TextEntry, TextTypedWithTheReturnOfTheSameFrameCounts) {
    makeField(ContentType::IntegerNumber);
    h.click({200, 200});
    // The key is queued without a step, so it shares a frame with the typed "5". The text has to
    // be applied before Return closes the edit, even though Return came first in the queue.
    Input::queue({InputEvent::Kind::KeyDown, {}, 0, KeyCode::Return});
    h.typeText("5");
    EXPECT_EQ(ended, std::vector<std::string>{"5"});
}

TEST_F(TextEntry, EscapeRestoresAndLeavingTheFieldEndsTheEdit) {
    InputField& field = makeField(ContentType::IntegerNumber);
    field.text("12");
    h.click({200, 200});
    // Editing starts at the end of the text: the 2 is removed and the 9 takes its place.
    h.pressKey(KeyCode::Backspace);
    h.typeText("9");
    EXPECT_EQ(field.text(), "19");
    // Escape brings back the text from when the edit began and still reports an end, with "12".
    h.pressKey(KeyCode::Escape);
    EXPECT_EQ(field.text(), "12");
    h.click({200, 200});
    h.typeText("3");
    // Losing the selection ends the edit too, but keeps what was typed.
    h.click({200, 70});  // another widget takes the selection
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "123"}));
}

TEST_F(TextEntry, ContentTypeAndLimitFilterTheText) {
    InputField& field = makeField(ContentType::IntegerNumber);
    // Text set from code passes the same filter: the letter goes, and so does a minus that is not
    // in front.
    field.text("12a-3");
    EXPECT_EQ(field.text(), "123");
    field.text("-5");
    EXPECT_EQ(field.text(), "-5");
    field.characterLimit = 3;
    // Too long a text is cut to its first three characters, not refused.
    field.text("98765");
    EXPECT_EQ(field.text(), "987");
    field.text("");
    EXPECT_TRUE(field.placeholder->enabled());
}

TEST_F(TextEntry, AStandardFieldTakesAnyCharacterWhole) {
    InputField& field = makeField(ContentType::Standard);
    // One click serves all the cases; clearing the text between them does not take the focus away.
    h.click({200, 200});
    struct Case {
        std::string typed, shown;
    };
    // In the last case 0xff can never occur in UTF-8, 0xc8 opens a sequence that the "c" does not
    // continue, and the final two bytes are a three-byte sequence cut short. The "c" is a separate
    // literal because the hex escape before it would otherwise take it as another digit.
    const Case cases[] = {
        {"Ăâîșț ĂÂÎȘȚ", "Ăâîșț ĂÂÎȘȚ"},
        {"-5, 3.5; (a!) ?\"", "-5, 3.5; (a!) ?\""},
        {"x 🦊 −", "x 🦊 −"},
        // Control characters and broken UTF-8 sequences never reach the text.
        {std::string("a\x01\tb\n") + "\xff\xc8" + "c" + "\xe2\x82", "abc"},
    };
    for (const auto& c : cases) {
        field.text("");
        h.typeText(c.typed);
        EXPECT_EQ(field.text(), c.shown) << c.typed;
    }
    field.text("");
    // The limit counts letters, not bytes: the three that fit take six bytes.
    field.characterLimit = 3;
    h.typeText("ășțx");
    EXPECT_EQ(field.text(), "ășț");
    h.pressKey(KeyCode::Backspace);  // a whole letter goes, not one of its bytes
    EXPECT_EQ(field.text(), "ăș");
}

// Adds a masked viewport over taller content, a drag helper and click counters for two buttons
// inside the content.
class Scrolling : public Widgets {
  protected:
    // A 100 x 100 viewport at the screen centre (screen x 150 .. 250, y 100 .. 200) over a
    // column 300 high, with buttons at its top and near its bottom.
    ScrollRect& makeScroll() {
        Canvas& canvas = makeCanvas();
        auto& view = makeBox("View", canvas.transform(), {0, 0}, {100, 100});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<Mask>().showMaskGraphic = false;
        // Pinned to the viewport's top edge by its own top, so the anchored y equals the distance
        // scrolled: 0 at the top and 300 - 100 = 200 at the bottom.
        auto& content = makeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300});
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.content = Ref<RectTransform>(&content);
        scroll.horizontal = false;
        auto& top = makeRect("Top", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});
        top.gameObject().AddComponent<Image>();
        top.gameObject().AddComponent<Button>().onClick.add([this] { ++topClicks; });
        auto& low = makeRect("Low", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40});
        low.gameObject().AddComponent<Image>();
        low.gameObject().AddComponent<Button>().onClick.add([this] { ++lowClicks; });
        h.step();
        return scroll;
    }

    // Gives each point of the path its own frame and releases at the last one, so the release adds
    // no movement.
    void drag(Vector2 from, std::initializer_list<Vector2> path) {
        h.pointerDown(from);
        Vector2 last = from;
        for (Vector2 p : path) {
            move(p);
            last = p;
        }
        h.pointerUp(last);
    }

    int topClicks = 0, lowClicks = 0;
};

TEST_F(Scrolling, DraggingMovesTheContentWithinItsEnds) {
    ScrollRect& scroll = makeScroll();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    // The drag starts once past the threshold; from there the content follows the pointer.
    drag({200, 170}, {{200, 185}, {203, 235}});
    // The pointer went from 170 to 235, but the content moved 235 - 185 = 50: the part before the
    // drag began is not made up.
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 50));
    // 1 is the top and 0 the bottom, so 50 of 200 gives 1 - 0.25.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.75f);
    EXPECT_EQ(topClicks, 0);  // the drag began on the top button without clicking it

    // The pointer asks for far more than the remaining 150 units, and the content stops at its
    // end.
    drag({200, 120}, {{200, 135}, {200, 900}});
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 200));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    drag({200, 180}, {{200, 165}, {200, -900}});
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 0));

    scroll.verticalNormalizedPosition(0.5f);
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 100));
}

TEST_F(Scrolling, OnlyTheVisiblePartOfTheContentTakesClicks) {
    ScrollRect& scroll = makeScroll();
    // The top button covers screen y 160 .. 200; the low one lies at -90 .. -50, below the
    // viewport.
    h.click({200, 120});
    // The point is inside the viewport, but neither button is there.
    EXPECT_EQ(topClicks + lowClicks, 0);
    h.click({200, 190});
    EXPECT_EQ(topClicks, 1);
    scroll.verticalNormalizedPosition(0);  // content up by 200: the low button at 110 .. 150
    h.click({200, 120});
    EXPECT_EQ(lowClicks, 1);
    // The top button now lies at y 360 to 400, above the viewport, so its counter must not change.
    h.click({200, 190});
    EXPECT_EQ(topClicks, 1);
}

TEST_F(Scrolling, TheWheelOverTheViewMovesItWithinItsEnds) {
    ScrollRect& scroll = makeScroll();
    struct Case {
        Vector2 pointer;
        Vector2 wheel;
        float contentY;  // after the turn
    };
    // The rows build on one another, so their order matters. At the default sensitivity a unit of
    // wheel moves 20 units: 0 to 20, held at 200, 200 - 60 = 140, unchanged, 140 + 40 = 180, then
    // back to 0.
    const Case cases[] = {
        {{200, 150}, {0, -1}, 20},    // toward the user: what lies below comes up
        {{200, 190}, {0, -20}, 200},  // held at the far end (over a child of the content too)
        {{200, 150}, {0, 3}, 140},    // away from the user: back up
        {{20, 20}, {0, 5}, 140},      // outside the view nothing moves
        {{200, 150}, {2, 0}, 180},    // a sideways turn of a vertical view reads as onward
        {{200, 150}, {0, 50}, 0},
    };
    for (const auto& c : cases) {
        // The wheel acts on what is under the pointer, so the pointer has to move first.
        h.movePointer(c.pointer);
        h.scroll(c.wheel);
        EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, c.contentY))
            << c.wheel.x << "," << c.wheel.y;
    }
    // The last row left the content at 0, so one turn gives exactly the new sensitivity.
    scroll.scrollSensitivity = 5;
    h.movePointer({200, 150});
    h.scroll({0, -1});
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 5));
}

TEST_F(Scrolling, ShorterContentStaysAtItsPivot) {
    ScrollRect& scroll = makeScroll();
    // 60 units of content in a viewport of 100 leave nothing to scroll, so drags in either
    // direction must end at 0.
    scroll.content->sizeDelta({0, 60});
    drag({200, 150}, {{200, 135}, {200, 60}});
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 0));
    drag({200, 150}, {{200, 165}, {200, 260}});
    EXPECT_EQ(scroll.content->anchoredPosition(), Vector2(0, 0));
}

}  // namespace
