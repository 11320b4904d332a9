#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
int edge(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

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
    clips_.push_back(toPixels(clip).intersect({0, 0, list.width, list.height}));
}

PixelRect DrawContext::toPixels(const Rect& r) const {
    float h = static_cast<float>(list_.height);
    return {edge(r.x), edge(h - (r.y + r.height)), edge(r.x + r.width), edge(h - r.y)};
}

void DrawContext::pushClip(const Rect& screenRect) {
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
    PixelRect box{edge(*std::min_element(xs, xs + 4)), edge(*std::min_element(ys, ys + 4)),
                  edge(*std::max_element(xs, xs + 4)), edge(*std::max_element(ys, ys + 4))};
    if (box.intersect(cmd.clip).empty()) {
        return;
    }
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
    Affine2D rectMap = spriteToScreen * flip * Affine2D{size.x, 0, 0, size.y, lo.x, lo.y};
    Rect uv = sprite.uv();
    drawQuad(ScreenQuad::fromMap(rectMap), sprite.texture(), uv, color, material);
}

}  // namespace engine::render

namespace engine::render {

void DrawContext::drawText(const TextLayout& layout, const Affine2D& layoutToScreen, Color color) {
    const TextLayoutSettings& settings = layout.settings();
    const Font* font = settings.font.get();
    for (const TextRun& run : layout.runs()) {
        auto texture =
            TextRasterizer::renderRun(font, settings.pixelSize, run.style, run.text, run.emoji);
        if (!texture) {
            continue;
        }
        const TextLine& line = layout.lines()[static_cast<size_t>(run.line)];
        float k = TextRasterizer::scaleFor(settings.pixelSize, run.emoji);
        float top = line.baseline - (run.emoji ? TextRasterizer::emojiAscent(settings.pixelSize)
                                               : layout.metrics().ascent);
        float w = static_cast<float>(texture->width()) * k,
              h = static_cast<float>(texture->height()) * k;
        Color tint;
        if (run.emoji) {
            tint = {1, 1, 1, color.a};
        } else if (run.color) {
            tint = *run.color;
            tint.a *= color.a;
        } else {
            tint = color;
        }
        // The run's box in layout pixels (y down) has its lower-left corner at (x, top + h).
        ScreenQuad quad{layoutToScreen.apply({run.x, top + h}), layoutToScreen.applyVector({w, 0}),
                        layoutToScreen.applyVector({0, -h})};
        drawQuad(quad, texture, {0, 0, 1, 1}, tint);
    }
}

}  // namespace engine::render
