/*
 * Measures and draws runs of text through SDL_ttf, keeping opened fonts and finished pictures in
 * one shared store. Plain text is opened at a whole, limited size and emoji at their single size,
 * so results are scaled by the ratio between the wanted and the opened size. Measuring and drawing
 * pick fonts and sizes by the same rules, which keeps a picture in step with its measured width.
 * Pictures are kept by recent use and the oldest are dropped beyond a limit.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/render/SurfaceTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Noto Color Emoji holds one bitmap size: glyphs 136 x 128 pixels for an em of 109 pixels.
constexpr int kEmojiOpenSize = 109;
constexpr float kEmojiEm = 109.0f;
// Baseline distance at the opened size; for 32 pixel text emojiAscent gives 101 * 32 / 109, about
// 29.7.
constexpr float kEmojiAscent = 101.0f;
// Sizes above this are drawn at this size and scaled up.
constexpr int kLargestDrawnSize = 256;
constexpr size_t kRunCacheLimit = 512;

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

// Owns the open fonts and the drawn runs. Entries of open are not removed, so the raw pointers
// that latin returns stay usable as long as this object lives.
struct Fonts {
    std::map<std::tuple<std::string, int, int>, FontHandle> open;
    FontHandle emoji;
    // Set before the first attempt, so a missing or broken emoji font is not looked for again on
    // each call.
    bool emojiTried = false;
    // Files whose failure was logged. Opening is still retried on later calls, but the error
    // appears once per file.
    std::map<std::string, bool> reported;
    // Drawn runs, most recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Texture2D>>> runs;
    // Finds a run's place in the list by key. List iterators survive splicing and the insertion or
    // removal of other entries, so they can be stored here.
    std::unordered_map<std::string, decltype(runs)::iterator> runIndex;

    Fonts() {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Debug::LogError(std::string("Fonts cannot be used: ") + TTF_GetError());
        }
    }

    TTF_Font* latin(const Font* font, int size, FontStyle style) {
        // Holds the default font for the rest of the call, because font becomes a plain pointer
        // into it.
        std::shared_ptr<Font> fallback;
        if (!font) {
            fallback = Font::defaultFont();
            font = fallback.get();
        }
        if (!font) {
            return nullptr;
        }
        auto key = std::make_tuple(font->file(), size, static_cast<int>(style));
        if (auto it = open.find(key); it != open.end()) {
            return it->second.get();
        }
        FontHandle handle(TTF_OpenFont(font->file().c_str(), size));
        if (!handle) {
            if (!reported[font->file()]) {
                reported[font->file()] = true;
                Debug::LogError("Font " + font->file() + " could not be opened: " + TTF_GetError());
            }
            return nullptr;
        }
        // The style values act as bits: BoldItalic is 3 and sets both flags. The style stays on
        // the opened font, which is why it is part of the key.
        TTF_SetFontStyle(handle.get(), (static_cast<int>(style) & 1 ? TTF_STYLE_BOLD : 0) |
                                           (static_cast<int>(style) & 2 ? TTF_STYLE_ITALIC : 0));
        TTF_Font* raw = handle.get();
        open[key] = std::move(handle);
        return raw;
    }

    TTF_Font* emojiFont() {
        if (!emojiTried) {
            emojiTried = true;
            if (auto f = Font::emojiFont()) {
                emoji.reset(TTF_OpenFont(f->file().c_str(), kEmojiOpenSize));
                if (!emoji) {
                    Debug::LogError("Font " + f->file() +
                                    " could not be opened: " + TTF_GetError());
                }
            }
        }
        return emoji.get();
    }
};
Fonts& fonts() {
    return StaticSlot<Fonts>::get();
}

// Rounds to a whole size from 1 to 256. A request for 300 opens the font at 256, and scaleFor then
// gives 300 / 256, about 1.17.
int drawnSize(float pixelSize) {
    return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestDrawnSize);
}

// TextureFromSurface frees the surface whether or not it succeeds, so the caller must not touch it
// afterwards.
std::shared_ptr<const Texture2D> toTexture(SDL_Surface* rendered) {
    auto texture = render::TextureFromSurface(rendered);
    if (!texture) {
        return nullptr;
    }
    texture->name = "TextRun";
    return texture;
}
}  // namespace

FontMetrics TextRasterizer::metrics(const Font* font, float pixelSize, FontStyle style) {
    TTF_Font* f = fonts().latin(font, drawnSize(pixelSize), style);
    if (!f) {
        // Without a font, rough proportions of the size still give lines a height.
        return {pixelSize * 0.9f, pixelSize * 0.2f, pixelSize * 1.15f};
    }
    float k = pixelSize / static_cast<float>(drawnSize(pixelSize));
    // SDL_ttf reports the descent as a negative number, and FontMetrics wants it positive.
    return {static_cast<float>(TTF_FontAscent(f)) * k, static_cast<float>(-TTF_FontDescent(f)) * k,
            static_cast<float>(TTF_FontLineSkip(f)) * k};
}

float TextRasterizer::scaleFor(float pixelSize, bool emoji) {
    return emoji ? pixelSize / kEmojiEm : pixelSize / static_cast<float>(drawnSize(pixelSize));
}

float TextRasterizer::emojiAscent(float pixelSize) {
    return kEmojiAscent * pixelSize / kEmojiEm;
}

float TextRasterizer::measure(const Font* font, float pixelSize, FontStyle style,
                              std::string_view utf8, bool emoji) {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* f = emoji ? fonts().emojiFont() : fonts().latin(font, drawnSize(pixelSize), style);
    if (!f) {
        return 0;
    }
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<float>(w) * scaleFor(pixelSize, emoji);
}

std::shared_ptr<const Texture2D> TextRasterizer::renderRun(const Font* font, float pixelSize,
                                                           FontStyle style, std::string_view utf8,
                                                           bool emoji) {
    if (utf8.empty()) {
        return nullptr;
    }
    Fonts& all = fonts();
    int size = emoji ? kEmojiOpenSize : drawnSize(pixelSize);
    std::string file;
    if (!emoji) {
        file = font ? font->file() : (Font::defaultFont() ? Font::defaultFont()->file() : "");
    }
    // Holds the drawn size, not the requested one: 15.6 and 16.4 both become 16 and share a
    // picture, each scaled by its own scaleFor. Colour is absent because plain text is rendered
    // white. The separators keep neighbouring fields from running together.
    std::string key = file + '\x1f' + std::to_string(size) + '\x1f' +
                      std::to_string(static_cast<int>(style)) + '\x1f' + (emoji ? "e" : "t") +
                      '\x1f' + std::string(utf8);
    if (auto it = all.runIndex.find(key); it != all.runIndex.end()) {
        // Moves the entry to the front without copying it, and the stored iterator stays valid.
        all.runs.splice(all.runs.begin(), all.runs, it->second);
        return it->second->second;
    }
    TTF_Font* f = emoji ? all.emojiFont() : all.latin(font, size, style);
    if (!f) {
        return nullptr;
    }
    std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return nullptr;
    }
    auto texture = toTexture(rendered);
    if (!texture) {
        return nullptr;
    }
    all.runs.emplace_front(key, texture);
    all.runIndex[key] = all.runs.begin();
    // The index entry goes first, because its key is read from the list entry about to be removed.
    // A dropped texture lives on while a caller still holds it.
    while (all.runs.size() > kRunCacheLimit) {
        all.runIndex.erase(all.runs.back().first);
        all.runs.pop_back();
    }
    return texture;
}

bool TextRasterizer::isEmoji(const Font* font, char32_t cp) {
    if (cp < 0x2000) {
        return false;  // Latin, Greek, Cyrillic and the usual signs are all in the text fonts
    }
    Fonts& all = fonts();
    // The size only serves to open the font, as which glyphs it has does not depend on it. The
    // text font wins when both fonts have the character.
    TTF_Font* text = all.latin(font, 16, FontStyle::Normal);
    if (text && TTF_GlyphIsProvided32(text, static_cast<Uint32>(cp))) {
        return false;
    }
    TTF_Font* emoji = all.emojiFont();
    return emoji && TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(cp));
}

// Both containers must be emptied together, or the index would keep iterators to destroyed
// entries.
void TextRasterizer::clearCache() {
    Fonts& all = fonts();
    all.runs.clear();
    all.runIndex.clear();
}

size_t TextRasterizer::cachedRuns() {
    return fonts().runs.size();
}

}  // namespace engine::render
