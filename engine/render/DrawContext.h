#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {
class Camera;
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

namespace engine::render {

class TextLayout;

// A parallelogram in screen pixels (origin bottom-left, y up): origin + s * right + t * up for
// s, t in [0, 1]. An axis-aligned rectangle is {corner, {w, 0}, {0, h}}.
struct ScreenQuad {
    Vector2 origin, right, up;
    static ScreenQuad fromRect(const Rect& r) { return {{r.x, r.y}, {r.width, 0}, {0, r.height}}; }
    // The quad of the unit square [0, 1]^2 under a map.
    static ScreenQuad fromMap(const Affine2D& m) {
        return {m.apply({0, 0}), m.applyVector({1, 0}), m.applyVector({0, 1})};
    }
};

// An outline behind text: every glyph drawn again in `color` at `distance` layout pixels
// around its place, under the text itself. A distance of 0 draws none. Colour emoji get none.
struct TextOutline {
    Color color = Color::black();
    float distance = 0;
};

// The drawing API of a frame pass. Renderers draw through it in the Draw phase, and so can
// other modules (the UI draws its canvases with it): textured or plain quads with a colour and
// a material, sprites, text runs, all cut to a clip rectangle. Coordinates are screen pixels
// with the origin at the bottom left, like Input and Camera use. The context records commands;
// the backend draws them afterwards, so nothing drawn here needs to outlive the call except
// through the shared textures the commands keep.
class DrawContext {
  public:
    // A pass over `list` for `camera` (null for the overlay pass), clipped to `clip`.
    DrawContext(DrawList& list, const Camera* camera, const Affine2D& worldToScreen,
                const Rect& clip);

    int width() const { return list_.width; }
    int height() const { return list_.height; }
    // The camera of this pass; null in the overlay pass (screen-space canvases).
    const Camera* camera() const { return camera_; }
    // World to screen pixels for this pass (identity in the overlay pass).
    const Affine2D& worldToScreen() const { return worldToScreen_; }

    // Narrows the clip rectangle (screen pixels) until the matching popClip.
    void pushClip(const Rect& screenRect);
    void popClip();
    Rect clipRect() const;

    // Replaces the pixels of a rectangle with a colour (no blending).
    void clear(const Rect& screenRect, Color color);
    // Blends a plain colour over a rectangle or a quad.
    void fillRect(const Rect& screenRect, Color color);
    void fillQuad(const ScreenQuad& quad, Color color);
    // Draws the `uv` region (texture coordinates, v up) of a texture over a quad, tinted by
    // `color`; a null texture fills with the colour. The material picks the shader program.
    void drawQuad(const ScreenQuad& quad, std::shared_ptr<const Texture2D> texture, const Rect& uv,
                  Color color, const Material* material = nullptr);
    // Like drawQuad with a colour running from `start` (left edge) to `end` (right edge).
    void drawGradientQuad(const ScreenQuad& quad, Color start, Color end,
                          std::shared_ptr<const Texture2D> texture = nullptr,
                          const Rect& uv = {0, 0, 1, 1}, const Material* material = nullptr);
    // Draws a sprite; `spriteToScreen` maps the sprite's own space (world units, the pivot at
    // the origin) to screen pixels. Flipping mirrors the sprite about its pivot.
    void drawSprite(const Sprite& sprite, const Affine2D& spriteToScreen, Color color,
                    const Material* material = nullptr, bool flipX = false, bool flipY = false);
    // Draws laid-out text; `layoutToScreen` maps layout pixels (x right, y down from the top of
    // the text block) to screen pixels. Each run is tinted by its own colour or `color`; colour
    // emoji keep their colours and take only the alpha. An outline, when given, is drawn first
    // and fades with the text's alpha.
    void drawText(const TextLayout& layout, const Affine2D& layoutToScreen, Color color,
                  const TextOutline& outline = {});

    size_t commandCount() const { return list_.commands.size(); }

  private:
    PixelRect toPixels(const Rect& screenRect) const;
    void push(DrawCommand&& command, const ScreenQuad& quad);

    DrawList& list_;
    const Camera* camera_;
    Affine2D worldToScreen_;
    std::vector<PixelRect> clips_;
};

}  // namespace engine::render
