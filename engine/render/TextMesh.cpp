/*
 * Places a block of text in the world, works out its extents and hands it to the drawing context.
 * Extents and drawing both start from a cached layout in pixels, and bounds and draw then map
 * those pixels into the object's own units. Measuring uses a fixed number of pixels per em, while
 * drawing uses the scale the text has on screen, so the extents don't depend on the view.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {
// Layout pixels per em used to measure (not draw) the text.
constexpr float kMeasureEm = 64;
}  // namespace

// Separate slots keep measuring and drawing from replacing each other's layout when they ask for
// different scales. A new setting that affects the layout must be added to the comparison as well
// as to the copies, or a stale layout is returned. The reference points into the slot, whose
// content changes when a later call of the same kind finds a difference.
const render::TextLayout& TextMesh::layoutAt(float pixelsPerUnit, bool forDrawing) const {
    float em = fontSize * characterSize / 10;
    float pixelSize = em * pixelsPerUnit;
    float maxWidth = size.x > 0 ? size.x * pixelsPerUnit : 0;
    Cache& c = cache_[forDrawing ? 1 : 0];
    if (c.text != text || c.font != font || c.pixelSize != pixelSize || c.maxWidth != maxWidth ||
        c.wrap != enableWordWrapping || c.lineSpacing != lineSpacing || c.alignment != alignment ||
        c.style != fontStyle) {
        c.text = text;
        c.font = font;
        c.pixelSize = pixelSize;
        c.maxWidth = maxWidth;
        c.wrap = enableWordWrapping;
        c.lineSpacing = lineSpacing;
        c.alignment = alignment;
        c.style = fontStyle;
        render::TextLayoutSettings settings;
        settings.font = font;
        settings.pixelSize = pixelSize;
        settings.maxWidth = maxWidth;
        settings.wrap = enableWordWrapping;
        settings.lineSpacing = lineSpacing;
        settings.alignment = alignment;
        c.layout = render::TextLayout::Build(
            std::vector<render::TextSpan>{{text, std::nullopt, fontStyle, 0}}, settings);
    }
    return c.layout;
}

render::Affine2D TextMesh::layoutToLocal(const render::TextLayout& layout,
                                         float pixelsPerUnit) const {
    float w = layout.boxWidth() / pixelsPerUnit, h = layout.height() / pixelsPerUnit;
    int column = TextAlignmentColumn(alignment), row = TextAlignmentRow(alignment);
    float left, top;
    // In a box the layout has already aligned the lines within the width, so only the box's left
    // edge is needed. Without one the whole block shifts: column 2 moves it left by its full
    // width.
    if (size.x > 0) {
        left = -size.x / 2;
    } else {
        left = -w * static_cast<float>(column) / 2;
    }
    // Local y points up and the text hangs down from top. With a box 4 high, a block 1 high and
    // row 1, top is 2 - 3 / 2 = 0.5, so the block spans 0.5 to -0.5.
    if (size.y > 0) {
        float boxTop = size.y / 2;
        top = boxTop - (size.y - h) * static_cast<float>(row) / 2;
    } else {
        top = h * static_cast<float>(row) / 2;
    }
    float k = 1 / pixelsPerUnit;
    return render::Affine2D{k, 0, 0, -k, left, top};
}

Vector2 TextMesh::textSize() const {
    float em = fontSize * characterSize / 10;
    if (text.empty() || em <= 0) {
        return {0, 0};
    }
    // With fontSize 10 and characterSize 1 an em is 1 unit, so ppu is 64 and a layout 128 pixels
    // wide measures 2 units.
    float ppu = kMeasureEm / em;
    const render::TextLayout& layout = layoutAt(ppu, false);
    return {layout.width() / ppu, layout.height() / ppu};
}

Bounds TextMesh::bounds() const {
    Vector3 position = transform().position();
    float em = fontSize * characterSize / 10;
    if (text.empty() || em <= 0) {
        return Bounds{position, {0, 0, 0}};
    }
    float ppu = kMeasureEm / em;
    const render::TextLayout& layout = layoutAt(ppu, false);
    render::Affine2D m = render::worldMatrixOf(transform()) * layoutToLocal(layout, ppu);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& line : layout.lines()) {
        float x0 = 1e30f, x1 = -1e30f;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const auto& run = layout.runs()[static_cast<size_t>(r)];
            x0 = std::min(x0, run.x);
            x1 = std::max(x1, run.x + run.width);
        }
        if (line.runCount == 0) {
            continue;
        }
        float y0 = line.top, y1 = line.top + layout.metrics().lineSkip * lineSpacing;
        // All four corners are mapped, since under rotation or mirroring a different one can
        // become the extreme.
        for (Vector2 corner :
             {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x0, y1}, Vector2{x1, y1}}) {
            Vector2 p = m.apply(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // Still inverted when no line had a run.
    if (lo.x > hi.x) {
        return Bounds{position, {0, 0, 0}};
    }
    return Bounds{Vector3((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, position.z),
                  Vector3(hi.x - lo.x, hi.y - lo.y, 0)};
}

void TextMesh::draw(render::DrawContext& context) const {
    if (text.empty() || color.a <= 0) {
        return;
    }
    render::Affine2D toScreen = context.worldToScreen() * render::worldMatrixOf(transform());
    // Screen pixels per world unit along the text's own axes.
    float ppu = std::sqrt(std::fabs(toScreen.determinant()));
    // The root of the determinant is the geometric mean of the two scales: 2 and 8 give 4. Zero
    // means the object is flattened, and layoutToLocal would divide by it.
    if (ppu <= 0) {
        return;
    }
    const render::TextLayout& layout = layoutAt(ppu, true);
    context.drawText(layout, toScreen * layoutToLocal(layout, ppu), color,
                     {outlineColor, std::max(0.0f, outlineDistance) * ppu});
}

}  // namespace engine
