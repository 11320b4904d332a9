#pragma once

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A texture stretched over the element's rectangle: the surface videos are shown on. Without
// a texture the rectangle is filled with the colour (a black screen before a video starts).
class RawImage : public Graphic {
  public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    std::shared_ptr<Texture2D> texture;
    // The part of the texture shown, in texture coordinates (0..1, v up).
    Rect uvRect{0, 0, 1, 1};

    void draw(render::DrawContext& context, const render::Affine2D& toScreen,
              float inheritedAlpha) const override;
};

}  // namespace engine::ui
