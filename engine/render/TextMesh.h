#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

// Text in the world, drawn with the renderers (sorting layer and order). An em is
// fontSize * characterSize / 10 world units. With a box (`size`, centred on the object) the
// text wraps to the box's width and sits in it by `alignment`; without one (width 0) the
// alignment names the point of the text block that sits on the object's position. Text is
// drawn at the size it has on screen, so it stays sharp.
class TextMesh : public Renderer {
  public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    std::string text;
    // Null: the default font (Liberation Sans).
    std::shared_ptr<Font> font;
    float fontSize = 10;
    float characterSize = 1;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::TopLeft;
    // Box in world units (0 width: no box).
    Vector2 size{0, 0};
    bool enableWordWrapping = true;
    float lineSpacing = 1;
    render::FontStyle fontStyle = render::FontStyle::Normal;
    // An outline behind the glyphs, `outlineDistance` world units wide (0: none), in
    // `outlineColor`; it fades with the text.
    Color outlineColor = Color::black();
    float outlineDistance = 0;

    // Size of the text block in world units (before the object's scale).
    Vector2 textSize() const;
    // Box of the text block in world space.
    Bounds bounds() const override;
    void draw(render::DrawContext& context) const override;

  private:
    // Layout at `pixelsPerUnit` layout pixels per world unit, kept while nothing changes (one
    // kept for measuring, one for drawing).
    const render::TextLayout& layoutAt(float pixelsPerUnit, bool forDrawing) const;
    // Map from layout pixels to the object's own space.
    render::Affine2D layoutToLocal(const render::TextLayout& layout, float pixelsPerUnit) const;

    struct Cache {
        std::string text;
        std::shared_ptr<Font> font;
        float pixelSize = -1, maxWidth = -1, lineSpacing = 0;
        bool wrap = false;
        TextAlignment alignment = TextAlignment::TopLeft;
        render::FontStyle style = render::FontStyle::Normal;
        render::TextLayout layout;
    };
    mutable Cache cache_[2];
};

}  // namespace engine
