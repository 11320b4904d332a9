/*
 * Hands a sprite to the drawing context with its object's world matrix, and computes the upright
 * box around it in world space. A null or empty sprite is skipped when drawing and gives a box
 * without size.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    Vector3 position = transform().position();
    if (!sprite || sprite->empty()) {
        return Bounds{position, {0, 0, 0}};
    }
    // The mirroring is the right-hand factor, so it acts first, in the sprite's own space about
    // its pivot, before the object's turn.
    render::Affine2D m = render::worldMatrixOf(transform()) *
                         render::Affine2D::scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    Bounds local = sprite->bounds();
    Vector3 lo = local.min(), hi = local.max();
    // Once turned, any corner can be the outermost: a 2 by 2 square turned by 45 degrees needs a
    // box about 2.83 wide.
    Vector2 corners[4] = {m.apply({lo.x, lo.y}), m.apply({hi.x, lo.y}), m.apply({lo.x, hi.y}),
                          m.apply({hi.x, hi.y})};
    Vector2 a = corners[0], b = corners[0];
    for (const auto& c : corners) {
        a = {std::min(a.x, c.x), std::min(a.y, c.y)};
        b = {std::max(b.x, c.x), std::max(b.y, c.y)};
    }
    return Bounds{Vector3((a.x + b.x) / 2, (a.y + b.y) / 2, position.z),
                  Vector3(b.x - a.x, b.y - a.y, 0)};
}

void SpriteRenderer::draw(render::DrawContext& context) const {
    if (!sprite || sprite->empty()) {
        return;
    }
    context.drawSprite(*sprite, context.worldToScreen() * render::worldMatrixOf(transform()), color,
                       sharedMaterial().get(), flipX, flipY);
}

}  // namespace engine
