/*
 * Draws the element's rectangle as one quad, either textured with the sprite or filled with the
 * plain colour, and reports the sprite's natural size to layouts. Drawing works on a local copy of
 * the rectangle, so keeping proportions does not change the layout.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Canvas units per sprite pixel at 100 sprite pixels per world unit.
constexpr float kReferencePixelsPerUnit = 100;

// A 64 pixel side at 200 pixels per unit gives 64 * 100 / 200 = 32 canvas units.
float nativeSize(const Sprite& sprite, float pixels) {
    return pixels * kReferencePixelsPerUnit / sprite.pixelsPerUnit();
}
}  // namespace

// Without a usable picture this is 0, not -1, so LayoutUtility counts it as an opinion.
float Image::preferredWidth() const {
    return (sprite && !sprite->empty()) ? nativeSize(*sprite, sprite->rect().width) : 0;
}

float Image::preferredHeight() const {
    return (sprite && !sprite->empty()) ? nativeSize(*sprite, sprite->rect().height) : 0;
}

void Image::draw(render::DrawContext& context, const render::Affine2D& toScreen,
                 float inheritedAlpha) const {
    Rect r = rectTransform().rect();
    Color c = drawColor(inheritedAlpha);
    if (!sprite) {
        context.drawQuad(quadOf(r, toScreen), nullptr, {0, 0, 1, 1}, c, material.get());
        return;
    }
    if (sprite->empty()) {
        reportOnce("Image " + gameObject().name + " has a sprite without a picture; drawing it " +
                   "as plain colour");
        context.drawQuad(quadOf(r, toScreen), nullptr, {0, 0, 1, 1}, c, material.get());
        return;
    }
    // The size test keeps the division below away from a zero height. A square sprite in a 200 by
    // 100 rectangle has aspect 1 against 2, so it becomes 100 wide and moves right by 50.
    if (preserveAspect && r.width > 0 && r.height > 0) {
        float aspect = sprite->rect().width / sprite->rect().height;
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    context.drawQuad(quadOf(r, toScreen), sprite->texture(), sprite->uv(), c, material.get());
}

}  // namespace engine::ui
