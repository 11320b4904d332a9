/*
 * Draws the element's rectangle as one quad, with the colour taken through the inherited alpha.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::draw(render::DrawContext& context, const render::Affine2D& toScreen,
                    float inheritedAlpha) const {
    // A texture without pixels counts as none, leaving the plain colour.
    std::shared_ptr<const Texture2D> shown = texture;
    if (shown && (shown->width() <= 0 || shown->height() <= 0)) {
        shown = nullptr;
    }
    context.drawQuad(quadOf(rectTransform().rect(), toScreen), shown, uvRect,
                     drawColor(inheritedAlpha), material.get());
}

}  // namespace engine::ui
