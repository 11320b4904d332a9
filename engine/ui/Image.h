#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// A sprite (or, without one, a plain colour) stretched over the element's rectangle.
class Image : public Graphic, public ILayoutElement {
  public:
    Image() = default;
    Image(const Image&) = default;

    // The picture; null draws the plain colour. A sprite without a picture (one that could
    // not be read) is reported once and the colour is drawn instead.
    std::shared_ptr<Sprite> sprite;
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    // The sprite's size in canvas units (one unit per sprite pixel at 100 pixels per unit).
    float preferredWidth() const override;
    float preferredHeight() const override;

    void draw(render::DrawContext& context, const render::Affine2D& toScreen,
              float inheritedAlpha) const override;
};

}  // namespace engine::ui
