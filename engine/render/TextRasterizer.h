#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Font;
class Texture2D;
}  // namespace engine

namespace engine::render {

// Styles a text run can be drawn in.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Vertical measures of a font at a pixel size, in pixels.
struct FontMetrics {
    float ascent = 0;    // baseline to the top of the tallest glyphs
    float descent = 0;   // baseline to the bottom (positive)
    float lineSkip = 0;  // baseline to baseline
};

// Measures and draws runs of text with SDL_ttf: plain text from a font, colour emoji from the
// emoji font (its one bitmap size scaled to the text size). Opened fonts and drawn runs are
// cached. Used by world texts and by the UI's texts.
class TextRasterizer {
  public:
    // Metrics of a font (null: the default font) at a size in pixels per em.
    static FontMetrics metrics(const Font* font, float pixelSize,
                               FontStyle style = FontStyle::Normal);
    // Advance width in pixels of a run of plain text, or of emoji.
    static float measure(const Font* font, float pixelSize, FontStyle style, std::string_view utf8,
                         bool emoji = false);
    // The picture of a run: white glyphs whose alpha is their coverage, or colour emoji. Its
    // top is `metrics(...).ascent` above the baseline (emoji: `emojiAscent`), drawn at
    // `scaleFor(...)` pixels per texel. Null for empty runs or missing fonts.
    static std::shared_ptr<const Texture2D> renderRun(const Font* font, float pixelSize,
                                                      FontStyle style, std::string_view utf8,
                                                      bool emoji);
    // Texture pixels to layout pixels for a run drawn at `pixelSize`.
    static float scaleFor(float pixelSize, bool emoji);
    // Distance from the top of an emoji run's picture to its baseline, in layout pixels.
    static float emojiAscent(float pixelSize);
    // Whether a character is drawn from the emoji font (the text font lacks it, the emoji font
    // has it).
    static bool isEmoji(const Font* font, char32_t codePoint);
    // Forgets the drawn runs (fonts stay open).
    static void clearCache();
    static size_t cachedRuns();
};

}  // namespace engine::render
