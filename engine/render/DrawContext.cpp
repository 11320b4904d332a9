/*
 * Turns drawing calls in screen pixels (y up) into commands in target pixels (y down), appended to
 * the list given at construction. Quads, sprites and text all end in push, which flips y, stamps
 * the current clip and drops quads that would show nothing; clear builds its command without push.
 * Materials are applied before push, so its alpha test sees the tinted colours.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Rounds to the nearest pixel boundary, halves upward: 2.4 gives 2, 2.5 gives 3. Using floor keeps
// the rule the same below zero, where a bare cast would round towards zero.
int edge(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

// The tint multiplies both ends of a gradient: alpha 0.5 in the command and 0.5 in the material
// leave 0.25. Programs other than Grayscale keep an effect of 0.
void applyMaterial(DrawCommand& cmd, const Material* material) {
    if (!material) {
        return;
    }
    cmd.program = material->shader()->program();
    if (cmd.program == ShaderProgram::Grayscale) {
        cmd.effect = Mathf::Clamp01(material->GetFloat(kEffectAmount));
    }
    const Color& m = material->color;
    auto tint = [&](Color c) { return Color{c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a}; };
    cmd.color = tint(cmd.color);
    cmd.color2 = tint(cmd.color2);
}
}  // namespace

DrawContext::DrawContext(DrawList& list, const Camera* camera, const Affine2D& worldToScreen,
                         const Rect& clip)
    : list_(list), camera_(camera), worldToScreen_(worldToScreen) {
    // The base of the clip stack, cut to the target. popClip leaves it in place, so clips_.back()
    // stays valid.
    clips_.push_back(toPixels(clip).intersect({0, 0, list.width, list.height}));
}

// On a target 100 high, {10, 20, 30, 40} becomes columns 10 to 40 and rows 40 to 80. Each edge is
// rounded by itself, so rectangles sharing an edge meet without a gap.
PixelRect DrawContext::toPixels(const Rect& r) const {
    float h = static_cast<float>(list_.height);
    return {edge(r.x), edge(h - (r.y + r.height)), edge(r.x + r.width), edge(h - r.y)};
}

void DrawContext::pushClip(const Rect& screenRect) {
    // Intersecting with the current top lets a nested clip shrink the area but not widen it. Clips
    // that do not overlap leave an empty one, and push then drops every quad.
    clips_.push_back(toPixels(screenRect).intersect(clips_.back()));
}

void DrawContext::popClip() {
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
}

Rect DrawContext::clipRect() const {
    const PixelRect& c = clips_.back();
    float h = static_cast<float>(list_.height);
    return {static_cast<float>(c.x0), h - static_cast<float>(c.y1), static_cast<float>(c.x1 - c.x0),
            static_cast<float>(c.y1 - c.y0)};
}

void DrawContext::clear(const Rect& screenRect, Color color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Clear;
    cmd.clip = toPixels(screenRect).intersect(clips_.back());
    cmd.color = color;
    // A clear covers exactly its clip, so it needs no edges. It is kept even with a fully
    // transparent colour, because it replaces pixels instead of blending.
    if (!cmd.clip.empty()) {
        list_.commands.push_back(std::move(cmd));
    }
}

void DrawContext::fillRect(const Rect& screenRect, Color color) {
    fillQuad(ScreenQuad::fromRect(screenRect), color);
}

void DrawContext::fillQuad(const ScreenQuad& quad, Color color) {
    drawQuad(quad, nullptr, {0, 0, 1, 1}, color, nullptr);
}

void DrawContext::push(DrawCommand&& cmd, const ScreenQuad& quad) {
    float h = static_cast<float>(list_.height);
    // Screen (y up) to target rows (y down).
    cmd.origin = {quad.origin.x, h - quad.origin.y};
    cmd.edgeS = {quad.right.x, -quad.right.y};
    cmd.edgeT = {quad.up.x, -quad.up.y};
    cmd.clip = clips_.back();
    // Objects placed at undefined or infinite numbers draw nothing.
    for (float v :
         {cmd.origin.x, cmd.origin.y, cmd.edgeS.x, cmd.edgeS.y, cmd.edgeT.x, cmd.edgeT.y}) {
        if (!std::isfinite(v)) {
            return;
        }
    }
    float xs[4] = {cmd.origin.x, cmd.origin.x + cmd.edgeS.x, cmd.origin.x + cmd.edgeT.x,
                   cmd.origin.x + cmd.edgeS.x + cmd.edgeT.x};
    float ys[4] = {cmd.origin.y, cmd.origin.y + cmd.edgeS.y, cmd.origin.y + cmd.edgeT.y,
                   cmd.origin.y + cmd.edgeS.y + cmd.edgeT.y};
    // The bounding box of the four corners, rounded like the clip. A quad from x 10.6 to 11.4
    // gives 11 to 11: it covers no pixel centre, so the box is empty and the quad is dropped.
    PixelRect box{edge(*std::min_element(xs, xs + 4)), edge(*std::min_element(ys, ys + 4)),
                  edge(*std::max_element(xs, xs + 4)), edge(*std::max_element(ys, ys + 4))};
    if (box.intersect(cmd.clip).empty()) {
        return;
    }
    // A gradient stays if either end is visible, so a fade from transparent to opaque is drawn.
    if (cmd.color.a <= 0 && (!cmd.gradient || cmd.color2.a <= 0)) {
        return;
    }
    list_.commands.push_back(std::move(cmd));
}

void DrawContext::drawQuad(const ScreenQuad& quad, std::shared_ptr<const Texture2D> texture,
                           const Rect& uv, Color color, const Material* material) {
    DrawCommand cmd;
    cmd.texture = std::move(texture);
    cmd.u0 = uv.x;
    cmd.v0 = uv.y;
    cmd.u1 = uv.x + uv.width;
    cmd.v1 = uv.y + uv.height;
    cmd.color = color;
    applyMaterial(cmd, material);
    push(std::move(cmd), quad);
}

void DrawContext::drawGradientQuad(const ScreenQuad& quad, Color start, Color end,
                                   std::shared_ptr<const Texture2D> texture, const Rect& uv,
                                   const Material* material) {
    DrawCommand cmd;
    cmd.texture = std::move(texture);
    cmd.u0 = uv.x;
    cmd.v0 = uv.y;
    cmd.u1 = uv.x + uv.width;
    cmd.v1 = uv.y + uv.height;
    cmd.gradient = !(start == end);
    cmd.color = start;
    cmd.color2 = end;
    applyMaterial(cmd, material);
    push(std::move(cmd), quad);
}

void DrawContext::drawSprite(const Sprite& sprite, const Affine2D& spriteToScreen, Color color,
                             const Material* material, bool flipX, bool flipY) {
    if (sprite.empty()) {
        return;
    }
    Bounds b = sprite.bounds();
    Vector3 lo = b.min();
    Vector2 size = sprite.size();
    // The sprite rectangle in its own space, mirrored about the pivot when flipped, then
    // through the map.
    Affine2D flip = Affine2D::scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    // Read from right to left: the unit square becomes the sprite's rectangle, then is flipped,
    // then mapped to the screen. For size {2, 1} and lower corner {-1, -0.5}, flipX puts the
    // quad's origin at {1, -0.5} with its right edge vector pointing left, so the picture is
    // mirrored while uv stays unchanged.
    Affine2D rectMap = spriteToScreen * flip * Affine2D{size.x, 0, 0, size.y, lo.x, lo.y};
    Rect uv = sprite.uv();
    drawQuad(ScreenQuad::fromMap(rectMap), sprite.texture(), uv, color, material);
}

}  // namespace engine::render

namespace engine::render {

namespace {
// Where one run's picture goes, in layout pixels (y down): its left edge, top and size.
struct RunBox {
    float x, top, width, height;
};

// The box starts one ascent above the line's baseline: baseline 20 and ascent 15 give top 5. Emoji
// have their own ascent and scale, so they sit on the same baseline as the letters. The size is
// that of the rendered texture, scaled.
RunBox runBox(const TextLayout& layout, const TextRun& run, const Texture2D& texture) {
    const TextLayoutSettings& settings = layout.settings();
    const TextLine& line = layout.lines()[static_cast<size_t>(run.line)];
    float k = TextRasterizer::scaleFor(settings.pixelSize, run.emoji);
    float top = line.baseline - (run.emoji ? TextRasterizer::emojiAscent(settings.pixelSize)
                                           : layout.metrics().ascent);
    return {run.x, top, static_cast<float>(texture.width()) * k,
            static_cast<float>(texture.height()) * k};
}

// The quad of a run's box moved by `offset` layout pixels.
ScreenQuad runQuad(const RunBox& box, Vector2 offset, const Affine2D& layoutToScreen) {
    // The box's lower-left corner (y down) is at (x, top + height).
    return {layoutToScreen.apply({box.x + offset.x, box.top + box.height + offset.y}),
            layoutToScreen.applyVector({box.width, 0}),
            layoutToScreen.applyVector({0, -box.height})};
}

// A run's own colour replaces the text colour but still fades with it: run alpha 0.5 under text
// alpha 0.5 gives 0.25.
Color runTint(const TextRun& run, Color color) {
    if (run.emoji) {
        return {1, 1, 1, color.a};
    }
    if (run.color) {
        Color tint = *run.color;
        tint.a *= color.a;
        return tint;
    }
    return color;
}

// Eight directions around a glyph: enough for a closed ring at the distances text uses.
constexpr Vector2 kOutlineDirections[] = {
    {1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
    {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
}  // namespace

void DrawContext::drawText(const TextLayout& layout, const Affine2D& layoutToScreen, Color color,
                           const TextOutline& outline) {
    const TextLayoutSettings& settings = layout.settings();
    const Font* font = settings.font.get();
    struct Drawn {
        const TextRun* run;
        std::shared_ptr<const Texture2D> texture;
        RunBox box;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(layout.runs().size());
    for (const TextRun& run : layout.runs()) {
        auto texture =
            TextRasterizer::renderRun(font, settings.pixelSize, run.style, run.text, run.emoji);
        // A run without a texture is skipped in both passes. Collecting the runs first lets the
        // outline and the text share one rendered texture.
        if (texture) {
            drawn.push_back({&run, texture, runBox(layout, run, *texture)});
        }
    }
    // The whole outline goes under the whole text, so no letter's ring covers its neighbour.
    if (outline.distance > 0 && outline.color.a > 0) {
        Color ring = outline.color;
        ring.a *= color.a;
        for (const Drawn& d : drawn) {
            if (d.run->emoji) {
                continue;
            }
            for (Vector2 direction : kOutlineDirections) {
                // The offset is in layout pixels and goes through the map, so the ring scales and
                // turns with the text. At distance 2 the diagonal copies move about 1.41 on each
                // axis.
                drawQuad(runQuad(d.box, direction * outline.distance, layoutToScreen), d.texture,
                         {0, 0, 1, 1}, ring);
            }
        }
    }
    for (const Drawn& d : drawn) {
        drawQuad(runQuad(d.box, {0, 0}, layoutToScreen), d.texture, {0, 0, 1, 1},
                 runTint(*d.run, color));
    }
}

}  // namespace engine::render
