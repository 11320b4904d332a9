#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's place, turned and scaled with it, tinted by `color`.
class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    // The picture; null or empty draws nothing.
    std::shared_ptr<Sprite> sprite;
    // Multiplies the sprite's colours; alpha fades it.
    Color color = Color::white();
    // Mirror the sprite about the vertical / horizontal axis through its pivot.
    bool flipX = false;
    bool flipY = false;

    // The sprite's box in world space (a point at the object when there is no sprite).
    Bounds bounds() const override;
    void draw(render::DrawContext& context) const override;
};

}  // namespace engine
