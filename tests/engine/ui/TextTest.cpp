/*
 * Rich text is checked at two levels: first the parser alone, turning markup into styled, coloured
 * and link-tagged spans, then the Text component on a canvas. The component tests compare it with
 * a layout they build themselves from the same font, size and markup. Run rectangles from that
 * layout are turned into screen points and handed to linkAt, so a change to the label's position
 * or the screen's height must be matched in the helper that does the conversion.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using render::FontStyle;

namespace {

TEST(RichTexts, MarkupBecomesSpans) {
    // A tag of 0 means no link; n means the nth entry of linkIds, counted from one.
    struct Span {
        std::string text;
        FontStyle style;
        int tag;
    };
    struct Case {
        std::string markup;
        std::vector<Span> spans;
        std::vector<std::string> links;
    };
    // Markup that cannot be applied stays in the text: an unsupported tag, a closing tag with
    // nothing open, a lone "<". An unclosed tag runs to the end. Link ids may stand in double
    // quotes, single quotes or none. Closing an inner link returns to the outer one, so the nested
    // case gives tags 1, 2, 1.
    const Case cases[] = {
        {"<b>bold</b> plain", {{"bold", FontStyle::Bold, 0}, {" plain", FontStyle::Normal, 0}}, {}},
        {"<b><i>both</i></b>", {{"both", FontStyle::BoldItalic, 0}}, {}},
        {"<b>open to the end", {{"open to the end", FontStyle::Bold, 0}}, {}},
        {"a <size=3>b</size>", {{"a <size=3>b</size>", FontStyle::Normal, 0}}, {}},
        {"</b>stray", {{"</b>stray", FontStyle::Normal, 0}}, {}},
        {"x < y", {{"x < y", FontStyle::Normal, 0}}, {}},
        {"See <link=\"SUPPORT_LINK_ID\">help</link>.",
         {{"See ", FontStyle::Normal, 0},
          {"help", FontStyle::Normal, 1},
          {".", FontStyle::Normal, 0}},
         {"SUPPORT_LINK_ID"}},
        {"<link=A>a<link='B'>b</link>c</link>",
         {{"a", FontStyle::Normal, 1}, {"b", FontStyle::Normal, 2}, {"c", FontStyle::Normal, 1}},
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        RichText r = RichText::Parse(c.markup, FontStyle::Normal, true);
        // This has to be an ASSERT: the loop below indexes r.spans by the expected count and would
        // read past its end if fewer spans came back.
        ASSERT_EQ(r.spans.size(), c.spans.size()) << c.markup;
        for (size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(r.spans[i].text, c.spans[i].text) << c.markup;
            EXPECT_EQ(r.spans[i].style, c.spans[i].style) << c.markup;
            EXPECT_EQ(r.spans[i].tag, c.spans[i].tag) << c.markup;
        }
        EXPECT_EQ(r.linkIds, c.links) << c.markup;
    }
}

TEST(RichTexts, ColoursByCodeOrName) {
    RichText r = RichText::Parse("<color=#FF000080>a</color><color=blue>b</color>c<color=#12>d",
                                 FontStyle::Italic, true);
    // "#12" is no valid colour code, so that tag stays as text and joins the "c" before it in one
    // span, making three spans in total.
    ASSERT_EQ(r.spans.size(), 3u);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(r.spans[0].color, (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(r.spans[0].style, FontStyle::Italic);
    EXPECT_EQ(r.spans[1].color, (Color{0, 0, 1, 1}));
    // After the closing tag a span carries no colour at all, not a default one.
    EXPECT_FALSE(r.spans[2].color);
    EXPECT_EQ(r.spans[2].text, "c<color=#12>d");
    // With the last argument false nothing is parsed and the tags come back as text.
    RichText plain = RichText::Parse("<b>as written</b>", FontStyle::Normal, false);
    ASSERT_EQ(plain.spans.size(), 1u);
    EXPECT_EQ(plain.spans[0].text, "<b>as written</b>");
}

// Pairs a label at a known place with an independent layout of the same text, so expected link
// positions come from measured runs and not from fixed pixel numbers.
class Texts : public uitest::UiTest {
  protected:
    // A text box anchored to the top-left corner of the screen, 10 units in.
    Text& makeText(Canvas& canvas, const std::string& content, Vector2 size = {300, 100}) {
        // Anchor and pivot are both the top-left corner, so on the 300-high screen the box's
        // corner is at (10, 290) when one unit is one pixel.
        auto& rt = makeRect("Label", canvas.transform(), {0, 1}, {0, 1}, {0, 1}, {10, -10}, size);
        auto& text = rt.gameObject().AddComponent<Text>();
        text.font = Font::defaultFont();
        text.fontSize = 20;
        text.text = content;
        return text;
    }

    // The same layout the text makes at one pixel per unit.
    static render::TextLayout layoutOf(const Text& text, float width) {
        render::TextLayoutSettings s;
        s.font = text.font;
        s.pixelSize = static_cast<float>(text.fontSize);
        // A width of 0 is passed for text that must not wrap.
        s.maxWidth = width;
        return render::TextLayout::Build(
            RichText::Parse(text.text, text.fontStyle, text.supportRichText).spans, s);
    }

    // Screen point of the middle of a run, for a text at the top-left corner 10 units in
    // on a canvas with `scale` pixels per unit.
    static Vector2 middleOf(const render::TextLayout& layout, size_t run, float scale = 1) {
        // Layout y grows downward from the box's top while screen y grows upward, hence the
        // subtraction from the screen height 300. A run at (0, 20) sized 40 x 20 has its middle at
        // (30, 260) for scale 1 and at (60, 220) for scale 2.
        Rect r = layout.runRect(layout.runs()[run]);
        return {(10 + r.x + r.width / 2) * scale, 300 - (10 + r.y + r.height / 2) * scale};
    }

    static const std::string kMarkup;
};

// Lays out as four runs: 0 "Read ", 1 "the help", 2 "more", 3 " here". The tests below address
// them by these indexes.
const std::string Texts::kMarkup =
    "Read <link=\"SUPPORT_LINK_ID\">the help</link>\n"
    "<link=\"OTHER\">more</link> here";

TEST_F(Texts, LinksAreFoundUnderScreenPoints) {
    Canvas& canvas = makeCanvas();
    Text& text = makeText(canvas, kMarkup);
    auto layout = layoutOf(text, 300);
    // Guards the run indexes used below.
    ASSERT_EQ(layout.runs().size(), 4u);
    EXPECT_EQ(text.linkIds(), (std::vector<std::string>{"SUPPORT_LINK_ID", "OTHER"}));
    EXPECT_EQ(text.linkAt(middleOf(layout, 1)), "SUPPORT_LINK_ID");
    EXPECT_EQ(text.linkAt(middleOf(layout, 2)), "OTHER");
    EXPECT_FALSE(text.linkAt(middleOf(layout, 0)));  // "Read "
    EXPECT_FALSE(text.linkAt(middleOf(layout, 3)));  // " here"
    // The first point is inside the 300 x 100 box but past the end of its line; the second lies
    // under the box, whose bottom edge is at y 190.
    EXPECT_FALSE(text.linkAt({290, 280}));           // right of the first line
    EXPECT_FALSE(text.linkAt({20, 150}));            // below the text
}

TEST_F(Texts, LinkLookupFollowsTheCanvasScale) {
    Canvas& canvas = makeCanvas();
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.scaleFactor = 2;
    Text& text = makeText(canvas, kMarkup);
    // No frame runs in this test, so the canvases are updated by hand after the scale is set.
    Canvas::ForceUpdateCanvases();
    auto layout = layoutOf(text, 300);
    EXPECT_EQ(text.linkAt(middleOf(layout, 2, 2)), "OTHER");
    // The point computed for one pixel per unit falls nearer the corner on the doubled canvas, on
    // the first line, and must miss.
    EXPECT_FALSE(text.linkAt(middleOf(layout, 2, 1)));
}

TEST_F(Texts, TruncatedLinesHoldNoLinks) {
    Canvas& canvas = makeCanvas();
    Text& text = makeText(canvas, kMarkup, {300, 30});  // room for one line of 20
    auto layout = layoutOf(text, 300);
    EXPECT_EQ(text.linkAt(middleOf(layout, 1)), "SUPPORT_LINK_ID");
    EXPECT_FALSE(text.linkAt(middleOf(layout, 2)));
    // Letting lines overflow brings the second one back, and its link is found again without a
    // frame in between.
    text.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(text.linkAt(middleOf(layout, 2)), "OTHER");
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFits) {
    Canvas& canvas = makeCanvas();
    Text& text = makeText(canvas, "Hello world again", {120, 60});
    EXPECT_EQ(text.bestFitSize(), 20);  // best fit off: the font size
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 60;
    int size = text.bestFitSize();
    // Repeats the fitting test independently of the component. The width is checked too, as a
    // single word wider than 120 cannot be wrapped to fit. The extra 0.01 absorbs float rounding.
    auto fits = [&](int s) {
        render::TextLayoutSettings settings;
        settings.font = text.font;
        settings.pixelSize = static_cast<float>(s);
        settings.maxWidth = 120;
        auto l = render::TextLayout::Build(text.text, settings);
        return l.height() <= 60.01f && l.width() <= 120.01f;
    };
    // Strictly between the limits, so the result comes from fitting and not from clamping to 8 or
    // 60.
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    EXPECT_TRUE(fits(size));
    // One size more must fail, which is what makes the result the largest.
    EXPECT_FALSE(fits(size + 1));

    text.rectTransform().sizeDelta({400, 200});
    EXPECT_GT(text.bestFitSize(), size);
    text.rectTransform().sizeDelta({2, 2});  // nothing fits: the smallest size
    EXPECT_EQ(text.bestFitSize(), 8);
}

TEST_F(Texts, PreferredSizesMeasureTheText) {
    Canvas& canvas = makeCanvas();
    Text& text = makeText(canvas, "one two three four five six", {80, 10});
    float oneLine = layoutOf(text, 0).height();
    // The preferred width is that of the unwrapped line, whatever the box's 80 units; the
    // preferred height is for text wrapped at that width.
    EXPECT_NEAR(text.preferredWidth(), layoutOf(text, 0).width(), 0.01f);
    EXPECT_NEAR(text.preferredHeight(), layoutOf(text, 80).height(), 0.01f);
    EXPECT_GT(text.preferredHeight(), 2 * oneLine);
    // With horizontal overflow nothing wraps, so the height drops to one line.
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(text.preferredHeight(), oneLine, 0.01f);
    text.text.clear();
    EXPECT_EQ(text.preferredWidth(), 0);
}

}  // namespace
