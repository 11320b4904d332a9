#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
class Font;
}

namespace engine::render {

// A piece of text with its own look (rich text): colour (none: the text's colour), style and a
// tag the caller chooses (a link number, 0 for none).
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    FontStyle style = FontStyle::Normal;
    int tag = 0;
};

// How text is laid out.
struct TextLayoutSettings {
    // Null: the default font.
    std::shared_ptr<Font> font;
    // Size of an em in layout pixels.
    float pixelSize = 16;
    // Width of the box lines are aligned in and wrapped to; 0: as wide as the widest line,
    // no wrapping.
    float maxWidth = 0;
    bool wrap = true;
    // Multiplies the distance between baselines.
    float lineSpacing = 1;
    // Only the column (left, centre, right) matters for the layout itself.
    TextAlignment alignment = TextAlignment::TopLeft;
};

// One drawn piece of a line: text of one look, all plain or all emoji.
struct TextRun {
    std::string text;
    bool emoji = false;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;
    int tag = 0;
    int line = 0;
    // Left edge and advance width in layout pixels.
    float x = 0;
    float width = 0;
};

// One line: its runs, width and vertical place (layout pixels, y down from the block's top).
struct TextLine {
    float width = 0;
    float top = 0;
    float baseline = 0;
    int firstRun = 0;
    int runCount = 0;
};

// Text broken into lines and runs, measured in layout pixels (x right, y down from the top of
// the block), with lines aligned in the box width. Lines break at "\n" and, when wrapping
// with a width, between words (a word longer than the width is broken between characters).
// Colour emoji (characters the font lacks and the emoji font has) form runs of their own.
class TextLayout {
  public:
    TextLayout() = default;
    static TextLayout Build(const std::string& text, const TextLayoutSettings& settings);
    static TextLayout Build(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings);

    const TextLayoutSettings& settings() const { return settings_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<TextRun>& runs() const { return runs_; }
    // Width of the widest line and height of all lines.
    float width() const { return width_; }
    float height() const { return height_; }
    // Width the lines are aligned in (maxWidth when set, else width()).
    float boxWidth() const { return settings_.maxWidth > 0 ? settings_.maxWidth : width_; }
    const FontMetrics& metrics() const { return metrics_; }
    // Rectangle of a run in layout pixels (y down: x, y are its left and top).
    Rect runRect(const TextRun& run) const;
    // Tag of the run under a layout point; nothing when no tagged run is there.
    std::optional<int> tagAt(Vector2 point) const;

  private:
    TextLayoutSettings settings_;
    FontMetrics metrics_;
    std::vector<TextLine> lines_;
    std::vector<TextRun> runs_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace engine::render
