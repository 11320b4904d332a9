#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine::render {

namespace {
// Reads one UTF-8 character at `i` and moves past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    int extra = b0 < 0x80           ? 0
                : (b0 >> 5) == 0x6  ? 1
                : (b0 >> 4) == 0xE  ? 2
                : (b0 >> 3) == 0x1E ? 3
                                    : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Characters that join or modify the emoji before them.
bool isEmojiJoiner(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

enum class PieceKind { Word, Space, Newline };

// A stretch of one span that is all word characters of one kind, all spaces, or a line break.
struct Piece {
    PieceKind kind = PieceKind::Word;
    bool emoji = false;
    int span = 0;
    std::string text;
    float width = 0;
};

// A piece (or part of a word) placed on a line.
struct Placed {
    int span;
    bool emoji;
    bool space;
    std::string text;
    float x;
    float width;
};

std::vector<Piece> split(const std::vector<TextSpan>& spans, const Font* font) {
    std::vector<Piece> pieces;
    for (size_t si = 0; si < spans.size(); ++si) {
        const std::string& s = spans[si].text;
        size_t i = 0;
        while (i < s.size()) {
            size_t start = i;
            char32_t cp = nextCodePoint(s, i);
            std::string ch = s.substr(start, i - start);
            int span = static_cast<int>(si);
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            bool sameSpan = last && last->span == span;
            if (cp == '\r') {
                continue;
            }
            if (cp == '\n') {
                pieces.push_back({PieceKind::Newline, false, span, "", 0});
                continue;
            }
            if (cp == ' ' || cp == '\t') {
                if (sameSpan && last->kind == PieceKind::Space) {
                    last->text += ' ';
                } else {
                    pieces.push_back({PieceKind::Space, false, span, " ", 0});
                }
                continue;
            }
            if (isEmojiJoiner(cp)) {
                if (last && last->kind == PieceKind::Word && last->emoji) {
                    last->text += ch;
                }
                if (cp == 0x200D || cp == 0xFE0F || cp >= 0xE0020 || (last && last->emoji)) {
                    continue;
                }
            }
            bool emoji = TextRasterizer::isEmoji(font, cp);
            if (sameSpan && last->kind == PieceKind::Word && last->emoji == emoji) {
                last->text += ch;
            } else {
                pieces.push_back({PieceKind::Word, emoji, span, ch, 0});
            }
        }
    }
    return pieces;
}

// Splits a word piece into its characters (emoji keep their joiners), for words wider than
// the line.
std::vector<std::string> characters(const std::string& text, bool emoji) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        char32_t cp = nextCodePoint(text, i);
        if (emoji && !out.empty() && (isEmojiJoiner(cp) || out.back().ends_with("\u200D"))) {
            out.back() += text.substr(start, i - start);
        } else {
            out.push_back(text.substr(start, i - start));
        }
    }
    return out;
}
// Measures a piece of one span's look.
class Measure {
  public:
    Measure(const std::vector<TextSpan>& spans, const Font* font, float size)
        : spans_(spans), font_(font), size_(size) {}
    float operator()(int span, const std::string& s, bool emoji) const {
        return TextRasterizer::measure(font_, size_, spans_[static_cast<size_t>(span)].style, s,
                                       emoji);
    }

  private:
    const std::vector<TextSpan>& spans_;
    const Font* font_;
    float size_;
};

// The pieces of the text with the widths of its words and spaces.
std::vector<Piece> measuredPieces(const std::vector<TextSpan>& spans, const Font* font,
                                  const Measure& widthOf) {
    std::vector<Piece> pieces = split(spans, font);
    for (auto& p : pieces) {
        if (p.kind != PieceKind::Newline) {
            p.width = widthOf(p.span, p.text, p.emoji);
        }
    }
    return pieces;
}

// Places pieces on lines from left to right: a word that does not fit on a line that already
// has words starts the next one; spaces before a word are placed with it (so none begins a
// wrapped line); a word longer than a whole line is broken between characters.
class LineBreaker {
  public:
    LineBreaker(const TextLayoutSettings& settings, const Measure& widthOf)
        : wrap_(settings.wrap && settings.maxWidth > 0),
          limit_(settings.maxWidth + 0.01f),
          widthOf_(widthOf) {}

    std::vector<std::vector<Placed>> run(const std::vector<Piece>& pieces) {
        for (size_t i = 0; i < pieces.size();) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Newline) {
                newLine();
                ++i;
            } else if (p.kind == PieceKind::Space) {
                pendingSpaces_.push_back(&p);
                ++i;
            } else {
                i = placeWord(pieces, i);
            }
        }
        if (pieces.empty()) {
            lines_.clear();
        }
        return std::move(lines_);
    }

  private:
    // Places the word pieces from `first` up to the next space or line break; returns the
    // index after them.
    size_t placeWord(const std::vector<Piece>& pieces, size_t first) {
        size_t end = first;
        float wordWidth = 0;
        while (end < pieces.size() && pieces[end].kind == PieceKind::Word) {
            wordWidth += pieces[end].width;
            ++end;
        }
        float spaces = 0;
        for (const Piece* sp : pendingSpaces_) {
            spaces += sp->width;
        }
        bool lineHasWords = std::any_of(lines_.back().begin(), lines_.back().end(),
                                        [](const Placed& pl) { return !pl.space; });
        if (wrap_ && lineHasWords && x_ + spaces + wordWidth > limit_) {
            newLine();
        }
        flushSpaces();
        bool breakWord = wrap_ && x_ + wordWidth > limit_;
        for (size_t k = first; k < end; ++k) {
            if (breakWord) {
                placeCharacters(pieces[k]);
            } else {
                place(pieces[k].span, pieces[k].emoji, false, pieces[k].text, pieces[k].width);
            }
        }
        return end;
    }

    // A piece of a word longer than a line, one character at a time.
    void placeCharacters(const Piece& piece) {
        for (const std::string& ch : characters(piece.text, piece.emoji)) {
            float w = widthOf_(piece.span, ch, piece.emoji);
            if (x_ > 0 && x_ + w > limit_) {
                newLine();
            }
            place(piece.span, piece.emoji, false, ch, w);
        }
    }

    void newLine() {
        lines_.emplace_back();
        x_ = 0;
        pendingSpaces_.clear();
    }
    void place(int span, bool emoji, bool space, const std::string& s, float w) {
        lines_.back().push_back({span, emoji, space, s, x_, w});
        x_ += w;
    }
    void flushSpaces() {
        for (const Piece* sp : pendingSpaces_) {
            place(sp->span, false, true, sp->text, sp->width);
        }
        pendingSpaces_.clear();
    }

    bool wrap_;
    float limit_;
    const Measure& widthOf_;
    std::vector<std::vector<Placed>> lines_ = std::vector<std::vector<Placed>>(1);
    float x_ = 0;
    std::vector<const Piece*> pendingSpaces_;
};

// Turns placed lines into lines of runs: neighbours of one look merge into one run; spaces at
// the end of a line do not count. Returns the widest line's width.
float collectRuns(std::vector<std::vector<Placed>>& placedLines, const std::vector<TextSpan>& spans,
                  const FontMetrics& metrics, float lineSpacing, std::vector<TextLine>& lines,
                  std::vector<TextRun>& runs) {
    float skip = metrics.lineSkip * lineSpacing;
    float widest = 0;
    for (size_t li = 0; li < placedLines.size(); ++li) {
        auto& placed = placedLines[li];
        while (!placed.empty() && placed.back().space) {
            placed.pop_back();
        }
        TextLine line;
        line.top = static_cast<float>(li) * skip;
        line.baseline = line.top + metrics.ascent;
        line.firstRun = static_cast<int>(runs.size());
        for (const auto& pl : placed) {
            const TextSpan& span = spans[static_cast<size_t>(pl.span)];
            bool joins = false;
            if (runs.size() > static_cast<size_t>(line.firstRun)) {
                const TextRun& prev = runs.back();
                joins = prev.emoji == pl.emoji && prev.style == span.style &&
                        prev.color == span.color && prev.tag == span.tag;
            }
            if (joins) {
                runs.back().text += pl.text;
                runs.back().width = pl.x + pl.width - runs.back().x;
            } else {
                runs.push_back({pl.text, pl.emoji, span.style, span.color, span.tag,
                                static_cast<int>(li), pl.x, pl.width});
            }
        }
        line.runCount = static_cast<int>(runs.size()) - line.firstRun;
        line.width = placed.empty() ? 0 : placed.back().x + placed.back().width;
        widest = std::max(widest, line.width);
        lines.push_back(line);
    }
    return widest;
}

// Shifts each line's runs to its place in the box: left, centre or right.
void alignLines(const std::vector<TextLine>& lines, std::vector<TextRun>& runs, float box,
                TextAlignment alignment) {
    float column = static_cast<float>(TextAlignmentColumn(alignment)) / 2;
    for (const auto& line : lines) {
        float shift = (box - line.width) * column;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            runs[static_cast<size_t>(r)].x += shift;
        }
    }
}
}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextLayoutSettings& settings) {
    return Build(std::vector<TextSpan>{{text, std::nullopt, FontStyle::Normal, 0}}, settings);
}

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans,
                             const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.settings_ = settings;
    const Font* font = settings.font.get();
    layout.metrics_ = TextRasterizer::metrics(font, settings.pixelSize);
    if (settings.pixelSize <= 0) {
        return layout;
    }
    Measure widthOf(spans, font, settings.pixelSize);
    std::vector<std::vector<Placed>> placed =
        LineBreaker(settings, widthOf).run(measuredPieces(spans, font, widthOf));
    layout.width_ = collectRuns(placed, spans, layout.metrics_, settings.lineSpacing, layout.lines_,
                                layout.runs_);
    layout.height_ =
        static_cast<float>(layout.lines_.size()) * layout.metrics_.lineSkip * settings.lineSpacing;
    alignLines(layout.lines_, layout.runs_, layout.boxWidth(), settings.alignment);
    return layout;
}

Rect TextLayout::runRect(const TextRun& run) const {
    const TextLine& line = lines_[static_cast<size_t>(run.line)];
    return {run.x, line.top, run.width, metrics_.lineSkip * settings_.lineSpacing};
}

std::optional<int> TextLayout::tagAt(Vector2 point) const {
    for (const auto& run : runs_) {
        if (run.tag != 0 && runRect(run).Contains(point)) {
            return run.tag;
        }
    }
    return std::nullopt;
}

}  // namespace engine::render
