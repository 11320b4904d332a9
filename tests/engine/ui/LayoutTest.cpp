/*
 * Checks the rectangles that rows, columns and size fitters give to their children against numbers
 * worked out by hand. Each test builds boxes under a canvas, states their wishes through
 * LayoutElement or Text, forces a canvas update so that the groups run, and then reads rectangles
 * or asks LayoutUtility for sizes. Screen rectangles have their origin at the bottom left with y
 * going up, and axis 0 is horizontal, axis 1 vertical.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using uitest::sameRect;

namespace {

class Layouts : public uitest::UiTest {
  protected:
    // The expected screen rectangles depend on this size: a centred 900 x 560 dialog starts at
    // (62, 80) only on a 1024 x 720 screen.
    Layouts() : UiTest(1024, 720) {}

    // A value of -1 states no wish for that size. Message below has a preferred height of -1 and
    // still counts as 100, its minimum. The element is returned so that a test can set more on it,
    // such as ignoreLayout.
    static LayoutElement& sizes(RectTransform& rt, float minW, float prefW, float flexW,
                                float minH = -1, float prefH = -1, float flexH = -1) {
        auto& e = rt.gameObject().AddComponent<LayoutElement>();
        e.minWidth(minW);
        e.preferredWidth(prefW);
        e.flexibleWidth(flexW);
        e.minHeight(minH);
        e.preferredHeight(prefH);
        e.flexibleHeight(flexH);
        return e;
    }
};

// A dialog built like a two-button message box: a column with padding and spacing holding a
// flexible message area and a row of buttons aligned to the right.
TEST_F(Layouts, TwoButtonMessageBoxGetsTheSizesComputedByHand) {
    Canvas& canvas = makeCanvas();
    auto& dialog = makeBox("Dialog", canvas.transform(), {0, 0}, {900, 560});
    auto& column = dialog.gameObject().AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The sides take 64 of the 900 width, the top and bottom 56 of the
    // 560 height.
    column.padding = {32, 32, 28, 28};
    column.spacing = 18;
    column.childAlignment = TextAlignment::Center;
    // Without forced expansion the spare height goes only to children with a flexible height, here
    // Message, and the button row keeps its 40.
    column.childForceExpandHeight = false;

    auto& message = makeBox("Message", dialog, {0, 0}, {10, 10});
    sizes(message, -1, -1, -1, 100, -1, 1);

    auto& buttons = makeBox("Buttons", dialog, {0, 0}, {10, 10});
    auto& row = buttons.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = TextAlignment::Right;
    // The row leaves widths alone, so the buttons keep the 120 and 100 they are made with and
    // their minimum width of 90 plays no part. Heights are still controlled, which turns the 10
    // into 40.
    row.childControlWidth = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    sizes(buttons, -1, -1, -1, -1, 40, -1);
    auto& yes = makeBox("Yes", buttons, {0, 0}, {120, 10});
    auto& no = makeBox("No", buttons, {0, 0}, {100, 10});
    for (auto* b : {&yes, &no}) {
        b->gameObject().AddComponent<Image>();
        sizes(*b, 90, -1, -1, -1, 40, -1);
    }
    Canvas::ForceUpdateCanvases();

    // Column: heights 100 + 40 + 18 spacing + 56 padding = 214 preferred; the 346 left over
    // go to the flexible message. Widths: 900 - 64 = 836 for both rows.
    // Dialog on screen: x 62 .. 962, y 80 .. 640.
    EXPECT_TRUE(sameRect(message.screenRect(), {94, 166, 836, 446}));
    // The bottom row sits on the padding: 80 + 28 = 108. Message starts 18 above its top, at 108 +
    // 40 + 18 = 166.
    EXPECT_TRUE(sameRect(buttons.screenRect(), {94, 108, 836, 40}));
    // Row: 120 + 8 + 100 = 228 wide, pushed right by the 608 units it does not use; heights
    // controlled to the buttons' preferred 40.
    EXPECT_TRUE(sameRect(yes.screenRect(), {702, 108, 120, 40}));
    // Yes ends at 702 + 120 = 822, and 8 spacing puts No at 830. No ends at 930, the right edge of
    // the row (94 + 836).
    EXPECT_TRUE(sameRect(no.screenRect(), {830, 108, 100, 40}));

    // The column reports what it needs.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(dialog, 1), 174);
    // The minimum of 174 is 100 + 18 + 56: the button row states a preferred height but no
    // minimum, so it adds nothing there. Its 40 are the difference to 214.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(dialog, 1), 214);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(dialog, 1), 1);
}

TEST_F(Layouts, RowSharesSpaceByMinimumPreferredAndFlexibleSizes) {
    Canvas& canvas = makeCanvas();
    // Anchors and pivot are all at the bottom-left corner, so positions inside the bar equal
    // screen positions, and sizeDelta is simply the bar's size.
    auto& bar = makeRect("Bar", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 50});
    auto& row = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 20, 5, 5};
    row.spacing = 10;
    // Keeps A's flexible width of 0 in force, so that A stays at 100 however wide the bar gets.
    row.childForceExpandWidth = false;
    auto& a = makeBox("A", bar, {0, 0}, {1, 1});
    auto& b = makeBox("B", bar, {0, 0}, {1, 1});
    auto& c = makeBox("C", bar, {0, 0}, {1, 1});
    sizes(a, 50, 100, 0);
    sizes(b, 20, 60, 1);
    sizes(c, 0, 40, 3);

    struct Case {
        float width;
        float a, b, c;
    };
    // Padding and spacing take 50. Room for preferred sizes (200): the rest goes 1:3 to B and
    // C. Between minimum (70) and preferred the sizes move together from min to preferred.
    const Case cases[] = {
        {400, 100, 60 + 37.5f, 40 + 112.5f},
        {250, 100, 60, 40},
        {185, 75, 40, 20},  // halfway between 120 and 250 total
        {120, 50, 20, 0},
        {30, 50, 20, 0},  // too small: minimums, overflowing
    };
    // Worked through for 400: 350 inside, less the 200 preferred, leaves 150, split into 37.5 for
    // B and 112.5 for C. For 185: 135 inside lies halfway between 70 and 200, so A gets 50 + 0.5 *
    // 50 = 75, B 40 and C 20.
    for (const Case& k : cases) {
        bar.sizeDelta({k.width, 50});
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(a.rect().width, k.a, 0.01f) << k.width;
        EXPECT_NEAR(b.rect().width, k.b, 0.01f) << k.width;
        EXPECT_NEAR(c.rect().width, k.c, 0.01f) << k.width;
        EXPECT_NEAR(a.screenRect().x, 10, 0.01f);
        EXPECT_NEAR(b.screenRect().x, 10 + k.a + 10, 0.01f) << k.width;
        // Children are laid out from the left even when they do not fit: at width 30, C starts at
        // 10 + 50 + 10 + 20 + 10 = 100, well past the bar's end.
        EXPECT_NEAR(c.screenRect().x, 10 + k.a + 10 + k.b + 10, 0.01f) << k.width;
        // Heights are stretched to the inner height (forced expansion across the row).
        EXPECT_NEAR(a.rect().height, 40, 0.01f);
        EXPECT_NEAR(a.screenRect().y, 5, 0.01f);
    }
}

TEST_F(Layouts, ChildAlignmentPlacesChildrenThatDoNotFill) {
    Canvas& canvas = makeCanvas();
    auto& box = makeRect("Box", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
    auto& column = box.gameObject().AddComponent<VerticalLayoutGroup>();
    // With expansion off on both axes the child keeps its preferred 60 x 20 inside the 300 x 100
    // box, which leaves room for the alignment to act.
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    auto& child = makeBox("Child", box, {0, 0}, {1, 1});
    sizes(child, -1, 60, -1, -1, 20, -1);
    struct Case {
        TextAlignment alignment;
        Rect screen;
    };
    // The free space is 240 x 80. Center takes half of each, giving (120, 40); y goes up, so the
    // top row is at 80 and the bottom at 0.
    const Case cases[] = {
        {TextAlignment::TopLeft, {0, 80, 60, 20}},
        {TextAlignment::Center, {120, 40, 60, 20}},
        {TextAlignment::BottomRight, {240, 0, 60, 20}},
    };
    for (const Case& c : cases) {
        column.childAlignment = c.alignment;
        Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(sameRect(child.screenRect(), c.screen)) << TextAlignmentName(c.alignment);
    }
}

TEST_F(Layouts, NoRoomGivesZeroSizesNeverNegativeOnes) {
    Canvas& canvas = makeCanvas();
    auto& box = makeRect("Box", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto& column = box.gameObject().AddComponent<VerticalLayoutGroup>();
    // Padding alone needs 80 on each axis, more than the largest size tried below, so the inner
    // size is negative in all three cases.
    column.padding = {40, 40, 40, 40};
    column.spacing = 10;
    std::vector<RectTransform*> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(&makeBox(name, box, {0, 0}, {1, 1}));
        // Preferred sizes without a minimum: the children may shrink all the way to zero, and
        // their flexible share must not turn the missing space into a negative size.
        sizes(*children.back(), -1, 80, 1, -1, 30, 1);
    }
    for (Vector2 size : {Vector2{0, 0}, Vector2{50, 50}, Vector2{-30, -30}}) {
        box.sizeDelta(size);
        Canvas::ForceUpdateCanvases();
        for (RectTransform* child : children) {
            EXPECT_EQ(child->rect().width, 0) << size.x;
            EXPECT_EQ(child->rect().height, 0) << size.x;
            EXPECT_EQ(child->sizeDelta(), Vector2(0, 0));
        }
    }
    // An empty group asks only for its padding.
    auto& empty = makeBox("Empty", canvas.transform(), {0, 0}, {0, 0});
    auto& group = empty.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {3, 4, 5, 6};
    // Left and right give 3 + 4 = 7, top and bottom 5 + 6 = 11. With no children, no spacing or
    // child size is added.
    EXPECT_EQ(LayoutUtility::GetPreferredSize(empty, 0), 7);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(empty, 1), 11);
}

TEST_F(Layouts, IgnoredAndInactiveChildrenAreLeftOut) {
    Canvas& canvas = makeCanvas();
    auto& bar = makeRect("Bar", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40});
    auto& row = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    auto& a = makeBox("A", bar, {0, 0}, {1, 1});
    // Hidden and Free stand between A and B, so if either still took a slot, B would be pushed
    // away from x = 50.
    auto& hidden = makeBox("Hidden", bar, {0, 0}, {1, 1});
    auto& free = makeBox("Free", bar, {5, 5}, {7, 7});
    auto& b = makeBox("B", bar, {0, 0}, {1, 1});
    for (auto* rt : {&a, &hidden, &b}) {
        sizes(*rt, -1, 50, -1);
    }
    hidden.gameObject().SetActive(false);
    // The large preferred width would show at once in the bar's total, and the box's own position
    // and size must come through the layout unchanged.
    sizes(free, -1, 500, -1).ignoreLayout = true;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(b.screenRect().x, 50, 0.01f);
    EXPECT_EQ(free.sizeDelta(), Vector2(7, 7));
    EXPECT_EQ(free.anchoredPosition(), Vector2(5, 5));
    // Only A and B count: 50 + 50.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(bar, 0), 100);
}

TEST_F(Layouts, FitterGrowsAColumnToItsWrappedText) {
    Canvas& canvas = makeCanvas();
    // Anchored and pivoted at the top left, so extra height grows downwards. The height starts at
    // 0 and is left to the fitter.
    auto& content =
        makeRect("Content", canvas.transform(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 0});
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.childForceExpandHeight = false;
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    // Only the height is fitted. The width stays at 200 and decides where the text wraps, and
    // therefore how tall it becomes.
    fitter.verticalFit = FitMode::PreferredSize;
    auto& textRect = makeBox("Message", content, {0, 0}, {1, 1});
    auto& text = textRect.gameObject().AddComponent<Text>();
    text.font = Font::defaultFont();
    text.fontSize = 20;
    text.text = "one";
    Canvas::ForceUpdateCanvases();
    // Measures one line directly, at the same size as the Text but without any layout group, so
    // the expected height does not depend on the code under test.
    float line = render::TextLayout::Build("one",
                                           [] {
                                               render::TextLayoutSettings s;
                                               s.pixelSize = 20;
                                               return s;
                                           }())
                     .height();
    ASSERT_GT(line, 0);
    EXPECT_NEAR(textRect.rect().width, 200, 0.01f);
    EXPECT_NEAR(textRect.rect().height, line, 0.01f);
    EXPECT_NEAR(content.rect().height, line + 20, 0.01f);

    text.text = "a long message that cannot fit on one line of two hundred units";
    Canvas::ForceUpdateCanvases();
    // The number of lines depends on the font, so it is derived from the measured height instead
    // of being written down. The column must then be exactly that many lines plus 20 of padding.
    int lines = static_cast<int>(std::lround(textRect.rect().height / line));
    EXPECT_GE(lines, 3);
    EXPECT_NEAR(content.rect().height, lines * line + 20, 0.01f);
    // The column's top stays pinned to the canvas top.
    EXPECT_NEAR(content.screenRect().yMax(), 720, 0.01f);
}

// Text and LayoutElement on one object both state a preferred width. The element's wish replaces
// the text's and is not combined with it by taking the larger.
TEST_F(Layouts, HighestPriorityOpinionWins) {
    Canvas& canvas = makeCanvas();
    auto& box = makeBox("Box", canvas.transform(), {0, 0}, {10, 10});
    auto& text = box.gameObject().AddComponent<Text>();
    text.font = Font::defaultFont();
    text.text = "Hello";
    float natural = text.preferredWidth();
    EXPECT_GT(natural, 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(box, 0), natural);
    auto& element = box.gameObject().AddComponent<LayoutElement>();
    element.preferredWidth(12);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(box, 0), 12);
    // A preferred size is never reported below the minimum, so the 12 set above is raised to 30.
    element.minWidth(30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(box, 0), 30);
    // A disabled element has no say, so the text's own width counts again.
    element.enabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(box, 0), natural);
}

}  // namespace
