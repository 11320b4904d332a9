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
}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextLayoutSettings& settings) {
    return Build(std::vector<TextSpan>{{text, std::nullopt, FontStyle::Normal, 0}}, settings);
}

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans,
                             const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.settings_ = settings;
    const Font* font = settings.font.get();
    float size = settings.pixelSize;
    layout.metrics_ = TextRasterizer::metrics(font, size);
    if (size <= 0) {
        return layout;
    }
    auto styleOf = [&](int span) { return spans[static_cast<size_t>(span)].style; };
    auto widthOf = [&](int span, const std::string& s, bool emoji) {
        return TextRasterizer::measure(font, size, styleOf(span), s, emoji);
    };

    std::vector<Piece> pieces = split(spans, font);
    for (auto& p : pieces) {
        if (p.kind != PieceKind::Newline) {
            p.width = widthOf(p.span, p.text, p.emoji);
        }
    }

    bool wrap = settings.wrap && settings.maxWidth > 0;
    float limit = settings.maxWidth + 0.01f;
    std::vector<std::vector<Placed>> lines(1);
    float x = 0;
    std::vector<const Piece*> pendingSpaces;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0;
        pendingSpaces.clear();
    };
    auto place = [&](int span, bool emoji, bool space, const std::string& s, float w) {
        lines.back().push_back({span, emoji, space, s, x, w});
        x += w;
    };
    auto flushSpaces = [&] {
        for (const Piece* sp : pendingSpaces) {
            place(sp->span, false, true, sp->text, sp->width);
        }
        pendingSpaces.clear();
    };

    for (size_t i = 0; i < pieces.size();) {
        const Piece& p = pieces[i];
        if (p.kind == PieceKind::Newline) {
            newLine();
            ++i;
            continue;
        }
        if (p.kind == PieceKind::Space) {
            pendingSpaces.push_back(&p);
            ++i;
            continue;
        }
        // A word: the word pieces up to the next space or line break.
        size_t end = i;
        float wordWidth = 0;
        while (end < pieces.size() && pieces[end].kind == PieceKind::Word) {
            wordWidth += pieces[end].width;
            ++end;
        }
        float spaces = 0;
        for (const Piece* sp : pendingSpaces) {
            spaces += sp->width;
        }
        bool lineHasWords = std::any_of(lines.back().begin(), lines.back().end(),
                                        [](const Placed& pl) { return !pl.space; });
        if (wrap && lineHasWords && x + spaces + wordWidth > limit) {
            newLine();
        }
        flushSpaces();
        if (wrap && x + wordWidth > limit) {
            // Longer than a line: break it between characters.
            for (size_t k = i; k < end; ++k) {
                for (const std::string& ch : characters(pieces[k].text, pieces[k].emoji)) {
                    float w = widthOf(pieces[k].span, ch, pieces[k].emoji);
                    if (x > 0 && x + w > limit) {
                        newLine();
                    }
                    place(pieces[k].span, pieces[k].emoji, false, ch, w);
                }
            }
        } else {
            for (size_t k = i; k < end; ++k) {
                place(pieces[k].span, pieces[k].emoji, false, pieces[k].text, pieces[k].width);
            }
        }
        i = end;
    }
    if (pieces.empty()) {
        lines.clear();
    }

    // Merge neighbours of one look into runs; spaces at the end of a line do not count.
    float skip = layout.metrics_.lineSkip * settings.lineSpacing;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto& placed = lines[li];
        while (!placed.empty() && placed.back().space) {
            placed.pop_back();
        }
        TextLine line;
        line.top = static_cast<float>(li) * skip;
        line.baseline = line.top + layout.metrics_.ascent;
        line.firstRun = static_cast<int>(layout.runs_.size());
        for (const auto& pl : placed) {
            const TextSpan& span = spans[static_cast<size_t>(pl.span)];
            bool joins = false;
            if (layout.runs_.size() > static_cast<size_t>(line.firstRun)) {
                const TextRun& prev = layout.runs_.back();
                joins = prev.emoji == pl.emoji && prev.style == span.style &&
                        prev.color == span.color && prev.tag == span.tag;
            }
            if (joins) {
                layout.runs_.back().text += pl.text;
                layout.runs_.back().width = pl.x + pl.width - layout.runs_.back().x;
            } else {
                layout.runs_.push_back({pl.text, pl.emoji, span.style, span.color, span.tag,
                                        static_cast<int>(li), pl.x, pl.width});
            }
        }
        line.runCount = static_cast<int>(layout.runs_.size()) - line.firstRun;
        line.width = placed.empty() ? 0 : placed.back().x + placed.back().width;
        layout.width_ = std::max(layout.width_, line.width);
        layout.lines_.push_back(line);
    }
    layout.height_ = static_cast<float>(layout.lines_.size()) * skip;

    float box = layout.boxWidth();
    float column = static_cast<float>(TextAlignmentColumn(settings.alignment)) / 2;
    for (auto& line : layout.lines_) {
        float shift = (box - line.width) * column;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            layout.runs_[static_cast<size_t>(r)].x += shift;
        }
    }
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
