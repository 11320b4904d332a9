#pragma once

#include <map>
#include <memory>
#include <string>

#include "tools/make-content/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace makecontent {

// Turns colour emoji and lines of text into pictures with SDL_ttf. Fonts open on first use,
// so a manifest without text never needs the text font. One thread only (FreeType is shared).
class GlyphRenderer {
  public:
    GlyphRenderer(std::string emojiFont, std::string textFont);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    // The emoji, cut to its visible pixels. The colour font has a single bitmap size (about
    // 136 x 128), so callers scale the result. Throws std::runtime_error when the font lacks
    // one of the characters.
    Image emoji(const std::string& text);
    // One line of text at a point size, in a colour.
    Image line(const std::string& text, int pointSize, const Rgba& color);
    // Distance between the baselines of two lines at a point size.
    int lineSkip(int pointSize);

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    TTF_Font* font(const std::string& file, int pointSize);

    std::string emojiFont_, textFont_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

}  // namespace makecontent
