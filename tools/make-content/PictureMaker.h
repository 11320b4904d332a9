#pragma once

#include <filesystem>

#include "tools/make-content/GlyphRenderer.h"
#include "tools/make-content/Image.h"
#include "tools/make-content/Manifest.h"

namespace makecontent {

// Draws pictures from their layers: shapes with smooth edges, emoji and text.
class PictureMaker {
  public:
    explicit PictureMaker(GlyphRenderer& glyphs) : glyphs_(glyphs) {}

    // The picture with every layer drawn in order.
    Image draw(const PictureSpec& spec);
    // Draws the picture and writes <content>/resources/sprites/<id>.png, with the sprite
    // settings file beside it when the picture has its own pixels per unit or pivot.
    void make(const PictureSpec& spec, const std::filesystem::path& contentDir);

  private:
    void drawLayer(Image& image, const Layer& layer);

    GlyphRenderer& glyphs_;
};

}  // namespace makecontent
