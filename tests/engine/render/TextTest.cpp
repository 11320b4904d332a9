/*
 * Checks text from font lookup through line layout to drawn pixels. The layout tests build a
 * TextLayout from a string or spans plus settings, then inspect its lines and runs without
 * drawing; their sizes are in pixels and their line tops grow downwards. The WorldText tests put a
 * TextMesh in a scene, render a frame and measure the box of lit pixels, where y grows upwards and
 * a unit is 18 pixels around the centre (160, 90). Glyph edges depend on the font, so most of
 * these checks use tolerances rather than exact positions.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using namespace engine::render;
using rendertest::near;

namespace {

const std::string kFox = "\xF0\x9F\xA6\x8A";  // U+1F98A

// A maxWidth of 0 sets no limit: such text breaks at newlines alone.
TextLayoutSettings at(float pixelSize, float maxWidth = 0,
                      TextAlignment alignment = TextAlignment::TopLeft) {
    TextLayoutSettings s;
    s.pixelSize = pixelSize;
    s.maxWidth = maxWidth;
    s.alignment = alignment;
    return s;
}

TEST(TextFonts, DefaultAndEmojiFontsAreFound) {
    engine::testing::Harness h;
    ASSERT_TRUE(Font::defaultFont());
    EXPECT_EQ(Font::defaultFont()->name(), "LiberationSans-Regular");
    ASSERT_TRUE(Font::emojiFont());
}

TEST(TextFonts, BuiltinFontIsTheDefaultFontByItsFileName) {
    engine::testing::Harness h;
    EXPECT_EQ(Font::GetBuiltin("LegacyRuntime.ttf"), Font::defaultFont());
    // An unknown name yields null and an error in the log, not a fallback to the default font.
    EXPECT_EQ(Font::GetBuiltin("Arial.ttf"), nullptr);
    EXPECT_TRUE(h.logs().contains(engine::LogType::Error, "No built-in font is named Arial.ttf"));
}

TEST(TextAlignments, NamesReadBothWays) {
    for (auto a : {TextAlignment::TopLeft, TextAlignment::Center, TextAlignment::BottomRight,
                   TextAlignment::Left}) {
        EXPECT_EQ(ParseTextAlignment(TextAlignmentName(a)), a);
    }
    EXPECT_EQ(ParseTextAlignment("Center"), TextAlignment::Center);
    // Parsing is case-sensitive and yields an empty result for unknown names, so callers must
    // check it before use.
    EXPECT_FALSE(ParseTextAlignment("center"));
    EXPECT_FALSE(ParseTextAlignment("Middle"));
    // Columns count from the left and rows from the top, so the right column and the bottom row
    // are both 2.
    EXPECT_EQ(TextAlignmentColumn(TextAlignment::TopRight), 2);
    EXPECT_EQ(TextAlignmentRow(TextAlignment::Bottom), 2);
}

TEST(TextLayouts, MeasuresLinesAndBreaksAtNewlines) {
    engine::testing::Harness h;
    auto one = TextLayout::Build("Hello", at(32));
    auto two = TextLayout::Build("HelloHello", at(32));
    EXPECT_GT(one.width(), 40);
    // The two pixels of slack leave room for rounding and for the spacing where the two words
    // meet.
    EXPECT_NEAR(two.width(), 2 * one.width(), 2);
    EXPECT_EQ(one.lines().size(), 1u);
    auto lines = TextLayout::Build("Hello\nHi\n\nx", at(32));
    ASSERT_EQ(lines.lines().size(), 4u);
    EXPECT_NEAR(lines.height(), 4 * lines.metrics().lineSkip, 0.01f);
    // The empty line between two newlines has no runs but still takes a full lineSkip of height.
    // An empty string, in contrast, has no lines at all.
    EXPECT_EQ(lines.lines()[2].runCount, 0);
    EXPECT_GT(lines.lines()[1].top, lines.lines()[0].top);
    EXPECT_TRUE(TextLayout::Build("", at(32)).lines().empty());
}

TEST(TextLayouts, WrapsBetweenWordsAndBreaksWordsLongerThanALine) {
    engine::testing::Harness h;
    float oneTwo = TextLayout::Build("one two", at(20)).width();
    // The limit is the measured width of "one two" plus two pixels, so rounding cannot push "two"
    // to the next line, while "three" can't fit. The space at the break belongs to neither run.
    auto wrapped = TextLayout::Build("one two three", at(20, oneTwo + 2));
    ASSERT_EQ(wrapped.lines().size(), 2u);
    EXPECT_EQ(wrapped.runs()[0].text, "one two");
    EXPECT_EQ(wrapped.runs()[1].text, "three");
    EXPECT_LE(wrapped.width(), oneTwo + 2);

    auto unwrapped = TextLayout::Build("one two three", [&] {
        auto s = at(20, oneTwo + 2);
        // The same limit stays set, which shows that the wrap flag alone keeps the text on one
        // line.
        s.wrap = false;
        return s;
    }());
    EXPECT_EQ(unwrapped.lines().size(), 1u);

    float narrow = TextLayout::Build("abc", at(20)).width();
    // There is no space to break at, so the nine letters are cut wherever the width runs out:
    // three lines of "abc".
    auto broken = TextLayout::Build("abcabcabc", at(20, narrow + 1));
    ASSERT_EQ(broken.lines().size(), 3u);
    for (const auto& run : broken.runs()) {
        EXPECT_EQ(run.text, "abc");
    }
}

TEST(TextLayouts, AlignmentPlacesLinesInTheBox) {
    engine::testing::Harness h;
    struct Case {
        TextAlignment alignment;
        float share;  // of the free width left of the line
    };
    for (Case c : {Case{TextAlignment::TopLeft, 0}, Case{TextAlignment::Center, 0.5f},
                   Case{TextAlignment::BottomRight, 1}}) {
        auto layout = TextLayout::Build("ab\nabcdef", at(20, 300, c.alignment));
        const auto& first = layout.runs()[0];
        EXPECT_NEAR(first.x, (300 - layout.lines()[0].width) * c.share, 0.01f)
            << TextAlignmentName(c.alignment);
        const auto& second = layout.runs()[1];
        EXPECT_NEAR(second.x, (300 - layout.lines()[1].width) * c.share, 0.01f);
    }
}

TEST(TextLayouts, EmojiFormRunsOfTheirOwnAtTheTextSize) {
    engine::testing::Harness h;
    // The change of font splits the line into "ab", the fox and "cd". The last run has to start
    // exactly where the emoji ends, or the text would overlap or gap.
    auto layout = TextLayout::Build("ab" + kFox + "cd", at(109));
    ASSERT_EQ(layout.runs().size(), 3u);
    EXPECT_FALSE(layout.runs()[0].emoji);
    EXPECT_TRUE(layout.runs()[1].emoji);
    EXPECT_EQ(layout.runs()[1].text, kFox);
    EXPECT_NEAR(layout.runs()[1].width, 136, 1);
    EXPECT_NEAR(layout.runs()[2].x, layout.runs()[1].x + layout.runs()[1].width, 0.01f);
    // Skin tones and joiners stay with their emoji.
    auto joined = TextLayout::Build("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD x", at(20));
    EXPECT_TRUE(joined.runs()[0].emoji);
    // Two code points of four bytes each stay in one run; splitting them would draw the skin tone
    // as a separate picture.
    EXPECT_EQ(joined.runs()[0].text, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

TEST(TextLayouts, SpansKeepTheirColourAndTagForHitTests) {
    engine::testing::Harness h;
    std::vector<TextSpan> spans{{"Read the ", std::nullopt, FontStyle::Normal, 0},
                                {"terms", Color{0, 0, 1, 1}, FontStyle::Bold, 7},
                                {" now", std::nullopt, FontStyle::Normal, 0}};
    auto layout = TextLayout::Build(spans, at(20));
    ASSERT_EQ(layout.runs().size(), 3u);
    const auto& link = layout.runs()[1];
    EXPECT_EQ(link.tag, 7);
    EXPECT_EQ(link.color, (Color{0, 0, 1, 1}));
    Rect r = layout.runRect(link);
    EXPECT_EQ(layout.tagAt(r.center()), 7);
    // Same height as the link but one pixel from the left edge, inside "Read the ", whose tag is
    // 0. Only the x coordinate decides here.
    EXPECT_FALSE(layout.tagAt({1, r.center().y}));
}

class WorldText : public rendertest::RenderTest {
  protected:
    TextMesh& makeText(const std::string& s, Vector3 position, TextAlignment alignment) {
        auto& go = GameObject::Create("text");
        go.transform().position(position);
        auto& t = go.AddComponent<TextMesh>();
        t.text = s;
        t.fontSize = 20;  // 2 units an em: 36 pixels
        t.alignment = alignment;
        return t;
    }
    // Box of the pixels brighter than `threshold` in red.
    static Rect litBox(const Texture2D& frame, float threshold = 0.5f) {
        // The minimums start above any pixel coordinate and the maximums at -1, so the first lit
        // pixel sets all four. If x1 is still -1 at the end, nothing was lit and an empty Rect is
        // returned.
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.GetPixel(x, y).r > threshold) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        // Both ends are lit pixels, hence the + 1: columns 3 to 5 make a width of 3, and xMax() is
        // one past the last lit column.
        return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }
};

TEST_F(WorldText, AlignmentAnchorsTheTextBlockAtTheObject) {
    makeCamera({0, 0, 0, 1});
    TextMesh& t = makeText("HH", {0, 0, 0}, TextAlignment::TopLeft);
    // The frame is a temporary that lives until the end of this statement. That is long enough, as
    // litBox returns plain numbers and keeps no reference to it.
    Rect box = litBox(*render::renderFrame());
    ASSERT_GT(box.width, 10);
    // Below and right of the screen centre (160, 90).
    EXPECT_GE(box.x, 160);
    // The few pixels of play allow for the blank margin beside the first glyph, and the range
    // below allows for the space above the capitals.
    EXPECT_LE(box.x, 166);
    EXPECT_LE(box.yMax(), 90);
    EXPECT_GE(box.yMax(), 80);

    t.alignment = TextAlignment::Center;
    Rect centred = litBox(*render::renderFrame());
    EXPECT_NEAR(centred.center().x, 160, 2);
    EXPECT_NEAR(centred.width, box.width, 1);
    // Capitals sit above the middle of the line box: their centre is a little above the point.
    EXPECT_NEAR(centred.center().y, 90, 6);

    t.alignment = TextAlignment::BottomRight;
    Rect right = litBox(*render::renderFrame());
    EXPECT_LE(right.xMax(), 161);
    EXPECT_GE(right.y, 90);
}

TEST_F(WorldText, BoxWrapsAndAlignsTheText) {
    makeCamera({0, 0, 0, 1});
    TextMesh& t = makeText("HH HH", {0, 0, 0}, TextAlignment::Center);
    Vector2 one = t.textSize();
    // Seven tenths of the full width holds one "HH" but not both, so the text breaks at the space
    // and its height doubles.
    t.size = {one.x * 0.7f, 6};
    Vector2 wrapped = t.textSize();
    EXPECT_NEAR(wrapped.y, 2 * one.y, 0.01f);
    EXPECT_LT(wrapped.x, one.x * 0.7f);
    t.alignment = TextAlignment::TopLeft;
    Rect box = litBox(*render::renderFrame());
    // Top-left of a 6-unit-high box centred on the screen: 3 units (54 px) above the centre.
    EXPECT_NEAR(box.x, 160 - t.size.x * 18 / 2, 3);
    EXPECT_NEAR(box.yMax(), 90 + 54, 8);
}

TEST_F(WorldText, ColourAlphaAndEmojiKeepTheirOwnColours) {
    makeCamera({0, 0, 0, 1});
    TextMesh& t = makeText("H", {0, 0, 0}, TextAlignment::Center);
    t.color = {1, 0, 0, 0.5f};
    auto frame = render::renderFrame();
    float brightest = 0, green = 0;
    // The 40 x 40 pixel window around the centre takes in the 36-pixel text. Red at half alpha
    // over black peaks at 0.5, and any green would mean that the colour was not applied cleanly.
    for (int y = 70; y < 110; ++y) {
        for (int x = 140; x < 180; ++x) {
            brightest = std::max(brightest, frame->GetPixel(x, y).r);
            green = std::max(green, frame->GetPixel(x, y).g);
        }
    }
    EXPECT_NEAR(brightest, 0.5f, 0.02f);
    EXPECT_EQ(green, 0);

    t.text = kFox;
    t.color = {1, 1, 1, 1};
    t.fontSize = 40;
    frame = render::renderFrame();
    int orange = 0;
    for (int y = 50; y < 130; ++y) {
        for (int x = 120; x < 200; ++x) {
            Color c = frame->GetPixel(x, y);
            // The comparison counts as 1 or 0, so this adds up pixels with strong red, middling
            // green and little blue. At font size 40 the emoji is about 72 pixels high, which the
            // 80-pixel window covers.
            orange += c.r > 0.8f && c.g > 0.2f && c.g < 0.6f && c.b < 0.2f;
        }
    }
    EXPECT_GT(orange, 100) << "the fox is drawn in its own colours";
}

TEST_F(WorldText, OutlineRingsTheGlyphsAtItsDistanceInWorldUnits) {
    makeCamera({0, 0, 0, 1});
    TextMesh& t = makeText("H", {0, 0, 0}, TextAlignment::Center);
    t.color = {1, 0, 0, 1};
    t.outlineColor = {0, 1, 0, 1};
    // Measured before the outline is switched on, as the reference for both edges later.
    Rect glyph = litBox(*render::renderFrame());
    ASSERT_GT(glyph.width, 5);
    auto greenBox = [](const Texture2D& frame) {
        int x0 = 1 << 20, x1 = -1;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.GetPixel(x, y).g > 0.5f) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            }
        }
        return std::pair{x0, x1};
    };
    // A right end of -1 means that no green pixel was found: an outline colour without a distance
    // draws nothing.
    EXPECT_EQ(greenBox(*render::renderFrame()).second, -1) << "no outline by default";

    t.outlineDistance = 0.2f;  // 3.6 pixels at 18 pixels a unit
    auto frame = render::renderFrame();
    auto [left, right] = greenBox(*frame);
    EXPECT_NEAR(glyph.x - static_cast<float>(left), 3.6f, 1.5f);
    // xMax() lies one past the last red column, so the + 1 turns the difference into whole
    // columns. With red ending at column 170 and green at 174, it is 174 - 171 + 1 = 4.
    EXPECT_NEAR(static_cast<float>(right) - glyph.xMax() + 1, 3.6f, 1.5f);
    // The outline has no red in it, so a red box of unchanged width shows that the ring neither
    // covers nor widens the glyphs.
    Rect stillRed = litBox(*frame);
    EXPECT_NEAR(stillRed.width, glyph.width, 1) << "the glyphs stay on top";
}

TEST_F(WorldText, BoundsGrowWithTheFontSizeAndFollowTheObject) {
    TextMesh& t = makeText("Hello", {2, 1, 0}, TextAlignment::Center);
    Bounds small = t.bounds();
    EXPECT_NEAR(small.center.x, 2, 0.05f);
    EXPECT_GT(small.size.x, 0);
    t.fontSize = 40;
    Bounds big = t.bounds();
    EXPECT_NEAR(big.size.x, 2 * small.size.x, 0.05f);
    EXPECT_NEAR(big.size.y, 2 * small.size.y, 0.05f);
    t.transform().localScale({0.5f, 0.5f, 1});
    // Half the scale cancels the doubled font size, so the width returns to its first value.
    EXPECT_NEAR(t.bounds().size.x, small.size.x, 0.05f);
}

TEST_F(WorldText, TextSortsWithTheRenderers) {
    makeCamera({0, 0, 0, 1});
    TextMesh& t = makeText("H", {0, 0, 0}, TextAlignment::Center);
    t.color = {1, 0, 0, 1};
    t.fontSize = 60;
    auto& cover = makeSprite("cover", {0, 1, 0, 1}, {0, 0, 0});
    // Six units are 108 pixels, as large as the em of the text at size 60, so the letter fits
    // wholly behind the sprite. Both start on the same layer, where the one created later is drawn
    // on top; moving the text to "Front" overrides that.
    cover.transform().localScale({6, 6, 1});
    EXPECT_EQ(litBox(*render::renderFrame()).width, 0) << "the later sprite covers the text";
    t.sortingLayerName("Front");
    EXPECT_GT(litBox(*render::renderFrame()).width, 0);
}

}  // namespace
