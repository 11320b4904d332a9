/*
 * Draws emoji and lines of text with SDL_ttf and returns them as images. Both kinds take their
 * font from one cache, draw to an SDL surface and convert it to RGBA bytes; emoji are also checked
 * for missing characters beforehand and cropped afterwards. Failures are thrown with the text or
 * font file in the message.
 */
#include "tools/make-content/GlyphRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace makecontent {

namespace {
// The only strike of Noto Color Emoji: asking for it gives the glyphs at their own size.
constexpr int kEmojiPointSize = 109;

// Code points of UTF-8 text; throws on malformed text.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte tell how many bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The second test catches text that ends too early: the two bytes E2 82 ask for index 0 +
        // 2, which is not below the size 2.
        if (extra < 0 || i + extra >= text.size()) {
            throw std::runtime_error("'" + text + "' is not UTF-8 text");
        }
        // The mask keeps the payload bits of the first byte. For E2 82 AC, extra is 2 and the mask
        // 0x0F, leaving 2; adding six bits from each following byte gives 0x82 and then 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) {
                throw std::runtime_error("'" + text + "' is not UTF-8 text");
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// SDL_ttf's result as straight-alpha RGBA bytes.
Image toImage(SDL_Surface* surface, const std::string& what) {
    if (!surface) {
        throw std::runtime_error(what + " could not be drawn: " + TTF_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the result is checked, so a failed conversion does not leak the source
    // surface.
    SDL_FreeSurface(surface);
    if (!rgba) {
        throw std::runtime_error(what + " could not be converted: " + SDL_GetError());
    }
    // SDL may pad its rows, so the pitch is passed along with the width.
    Image image =
        Image::FromRgba8(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_FreeSurface(rgba);
    return image;
}
}  // namespace

void GlyphRenderer::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

GlyphRenderer::GlyphRenderer(std::string emojiFont, std::string textFont)
    : emojiFont_(std::move(emojiFont)), textFont_(std::move(textFont)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

GlyphRenderer::~GlyphRenderer() {
    // Fonts must be closed while SDL_ttf is still running; left to the map's own destructor, they
    // would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

// An open font has one size, so the size is part of the key. The map keeps ownership and callers
// must not close the pointer.
TTF_Font* GlyphRenderer::font(const std::string& file, int pointSize) {
    auto key = std::make_pair(file, pointSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        FontPtr opened(TTF_OpenFont(file.c_str(), pointSize));
        if (!opened) {
            throw std::runtime_error("font " + file + " could not be opened: " + TTF_GetError());
        }
        it = fonts_.emplace(key, std::move(opened)).first;
    }
    return it->second.get();
}

Image GlyphRenderer::emoji(const std::string& text) {
    TTF_Font* f = font(emojiFont_, kEmojiPointSize);
    // Checked before drawing because SDL_ttf draws a placeholder for a missing character instead
    // of failing.
    for (char32_t cp : codePoints(text)) {
        // Joiners and presentation selectors have no picture of their own.
        bool joiner = cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E;
        if (!joiner && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) {
            throw std::runtime_error("emoji '" + text + "' is not in " + emojiFont_);
        }
    }
    Image glyph = toImage(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}),
                          "emoji '" + text + "'");
    int x, y, w, h;
    // Fails for text whose characters are in the font but leave no visible pixel, such as a joiner
    // alone.
    if (!glyph.opaqueBounds(x, y, w, h)) {
        throw std::runtime_error("emoji '" + text + "' drew nothing");
    }
    return glyph.crop(x, y, w, h);
}

Image GlyphRenderer::line(const std::string& text, int pointSize, const Rgba& color) {
    // Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128. Channels must stay in that range: 1.2
    // would give 306, which wraps to 50.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    return toImage(TTF_RenderUTF8_Blended(font(textFont_, pointSize), text.c_str(), c),
                   "text '" + text + "'");
}

int GlyphRenderer::lineSkip(int pointSize) {
    return TTF_FontLineSkip(font(textFont_, pointSize));
}

}  // namespace makecontent
