/*
 * Lays text out at its on-screen pixel size, draws it, measures it for layout and finds links in
 * it. Markup is parsed by rich, its spans are built into lines by layoutAt, and place positions
 * those lines in the rectangle for both draw and linkAt, so a link is hit where it is drawn. The
 * results are kept in mutable caches that compare their inputs on each use, so the public fields
 * can be changed freely without any notification. These const methods therefore write to the
 * object.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldMatrix.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Slack for comparing measured sizes with rectangles (layout pixels).
constexpr float kFitSlack = 0.01f;
}  // namespace

std::shared_ptr<Font> Text::fontOrDefault() const {
    return font ? font : Font::defaultFont();
}

const RichText& Text::rich() const {
    // The valid flag forces the first parse, since a fresh cache could otherwise match an empty
    // text with markup off.
    if (!rich_.valid || rich_.text != text || rich_.style != fontStyle ||
        rich_.markup != supportRichText) {
        rich_.valid = true;
        rich_.text = text;
        rich_.style = fontStyle;
        rich_.markup = supportRichText;
        rich_.parsed = RichText::Parse(text, fontStyle, supportRichText);
    }
    return rich_.parsed;
}

const render::TextLayout& Text::layoutAt(float pixelsPerUnit, int size, float width, bool wrap,
                                         int slot) const {
    // The returned reference points into this slot and its content changes when the slot is next
    // rebuilt. Separate slots keep measuring from discarding the layout used for drawing.
    LayoutCache& c = cache_[slot];
    std::shared_ptr<Font> f = fontOrDefault();
    float pixelSize = static_cast<float>(size) * pixelsPerUnit;
    float maxWidth = std::max(0.0f, width * pixelsPerUnit);
    // An unused slot cannot match, because its maxWidth starts at -1 and the computed one is at
    // least 0.
    if (c.text != text || c.font != f || c.pixelSize != pixelSize || c.maxWidth != maxWidth ||
        c.wrap != wrap || c.lineSpacing != lineSpacing || c.alignment != alignment ||
        c.style != fontStyle || c.richText != supportRichText) {
        c.text = text;
        c.font = f;
        c.pixelSize = pixelSize;
        c.maxWidth = maxWidth;
        c.wrap = wrap;
        c.lineSpacing = lineSpacing;
        c.alignment = alignment;
        c.style = fontStyle;
        c.richText = supportRichText;
        render::TextLayoutSettings settings;
        settings.font = f;
        settings.pixelSize = pixelSize;
        settings.maxWidth = maxWidth;
        settings.wrap = wrap;
        settings.lineSpacing = lineSpacing;
        settings.alignment = alignment;
        c.layout = render::TextLayout::Build(rich().spans, settings);
    }
    return c.layout;
}

int Text::bestFitSize() const {
    if (!resizeTextForBestFit) {
        return fontSize;
    }
    Rect r = rectTransform().rect();
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    std::shared_ptr<Font> f = fontOrDefault();
    int lo = std::max(1, resizeTextMinSize);
    int hi = std::max(lo, resizeTextMaxSize);
    FitCache& c = fit_;
    if (c.valid && c.text == text && c.font == f && c.width == r.width && c.height == r.height &&
        c.lineSpacing == lineSpacing && c.minSize == lo && c.maxSize == hi && c.wrap == wrap &&
        c.style == fontStyle && c.richText == supportRichText) {
        return c.result;
    }
    // Tries a size at one pixel per canvas unit, so the chosen size does not depend on the screen
    // scale. These trial layouts bypass the slots of layoutAt.
    auto fits = [&](int size) {
        render::TextLayoutSettings settings;
        settings.font = f;
        settings.pixelSize = static_cast<float>(size);
        settings.maxWidth = r.width;
        settings.wrap = wrap;
        settings.lineSpacing = lineSpacing;
        settings.alignment = alignment;
        auto layout = render::TextLayout::Build(rich().spans, settings);
        return layout.height() <= r.height + kFitSlack && layout.width() <= r.width + kFitSlack;
    };
    // Fitting is monotonic in the size: search for the largest size that fits.
    int best = lo;
    // Binary search, with best starting at the lower limit in case nothing fits. For limits 10 and
    // 40 it tries 25 first, then 33 if that fits or 17 if it does not.
    int a = lo, b = hi;
    while (a <= b) {
        int mid = a + (b - a) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    // The values follow the order in which FitCache declares its fields, so the two must change
    // together.
    c = {true, text, f,         r.width, r.height,        lineSpacing,
         lo,   hi,   fontStyle, wrap,    supportRichText, best};
    return best;
}

std::vector<std::string> Text::linkIds() const {
    return rich().linkIds;
}

float Text::preferredWidth() const {
    if (text.empty()) {
        return 0;
    }
    // Measured unwrapped at fontSize, whatever size best fit would choose.
    return layoutAt(1, fontSize, 0, false, 0).width();
}

float Text::preferredHeight() const {
    if (text.empty()) {
        return 0;
    }
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Depends on the current width, so the width has to be settled before this height is
    // meaningful.
    return layoutAt(1, fontSize, rectTransform().rect().width, wrap, 1).height();
}

Text::Placed Text::place(const render::Affine2D& toScreen) const {
    Placed out;
    // The determinant is the area scale, so its root is the length scale: a uniform scale of 2
    // gives 4 and then 2, and size 14 is laid out at 28 pixels. The absolute value allows for
    // mirrored axes.
    float ppu = std::sqrt(std::fabs(toScreen.determinant()));
    // Written as a negation so that NaN is rejected too; the empty result has a null layout, which
    // callers must check.
    if (!(ppu > 0) || !std::isfinite(ppu)) {
        return out;
    }
    Rect r = rectTransform().rect();
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const render::TextLayout& layout = layoutAt(ppu, bestFitSize(), r.width, wrap, 2);
    out.layout = &layout;
    out.pixelsPerUnit = ppu;
    int lines = static_cast<int>(layout.lines().size());
    float lineHeight = layout.metrics().lineSkip * lineSpacing;
    out.visibleLines = lines;
    if (verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        // The slack keeps rounding from dropping a last line that fits exactly. A height of 50 at
        // scale 2 leaves 100.01 pixels, which holds three lines of 32.
        float room = r.height * ppu + kFitSlack;
        out.visibleLines = std::min(lines, static_cast<int>(std::floor(room / lineHeight)));
    }
    out.visibleHeight = static_cast<float>(out.visibleLines) * lineHeight;
    float column = static_cast<float>(TextAlignmentColumn(alignment)) / 2;
    float row = static_cast<float>(TextAlignmentRow(alignment)) / 2;
    // The spare space is shared out by alignment: a column of 1 becomes 0.5 and leaves half on
    // each side. Text larger than the rectangle makes it negative and runs over the edges.
    float left = (r.width * ppu - layout.boxWidth()) * column;
    float top = (r.height * ppu - out.visibleHeight) * row;
    float k = 1 / ppu;
    // Scales layout pixels back to canvas units and flips y, since layout runs down from the top
    // and the rectangle runs up.
    render::Affine2D layoutToLocal{k, 0, 0, -k, r.xMin() + left * k, r.yMax() - top * k};
    out.layoutToScreen = toScreen * layoutToLocal;
    return out;
}

void Text::draw(render::DrawContext& context, const render::Affine2D& toScreen,
                float inheritedAlpha) const {
    if (text.empty()) {
        return;
    }
    if (!font) {
        reportOnce("Text " + gameObject().name + " has no font; drawing it with the default font");
    }
    Color c = drawColor(inheritedAlpha);
    if (c.a <= 0) {
        return;
    }
    Placed placed = place(toScreen);
    if (!placed.layout || placed.visibleLines <= 0) {
        return;
    }
    const render::Affine2D& m = placed.layoutToScreen;
    bool cut = placed.visibleLines < static_cast<int>(placed.layout->lines().size());
    // Lines that do not fit are cut off whole: clip below the last one shown. Turned text is
    // not cut (the clip is a screen rectangle).
    bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    if (cut && axisAligned) {
        // The transform may flip y, so the two edges can come in either order. The sides of the
        // current clip are kept, as only the height is cut.
        float y0 = m.apply({0, 0}).y, y1 = m.apply({0, placed.visibleHeight}).y;
        Rect clip = context.clipRect();
        context.pushClip({clip.x, std::min(y0, y1), clip.width, std::fabs(y1 - y0)});
    }
    context.drawText(*placed.layout, m, c,
                     {outlineColor, std::max(0.0f, outlineDistance) * placed.pixelsPerUnit});
    // The same condition as the push, so that the clip stack stays balanced.
    if (cut && axisAligned) {
        context.popClip();
    }
}

std::optional<std::string> Text::linkAt(Vector2 screenPoint, const Camera* camera) const {
    Canvas* c = canvas();
    if (!c || text.empty()) {
        return std::nullopt;
    }
    Canvas* root = c->rootCanvas();
    render::Affine2D worldToScreen = root->worldToScreen();
    if (camera && root->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay) {
        worldToScreen = camera->worldToScreenMatrix();
    }
    // Uses the same placement as drawing, then maps the point back into layout pixels.
    Placed placed = place(worldToScreen * render::worldMatrixOf(rectTransform()));
    if (!placed.layout) {
        return std::nullopt;
    }
    Vector2 p = placed.layoutToScreen.inverse().apply(screenPoint);
    // The layout still holds the lines that were cut off, so points below the visible height are
    // turned away here.
    if (p.y < 0 || p.y > placed.visibleHeight) {
        return std::nullopt;
    }
    auto tag = placed.layout->tagAt(p);
    const auto& ids = rich().linkIds;
    // Tags count from 1 while ids is indexed from 0, so tag 1 is ids[0].
    if (!tag || *tag < 1 || *tag > static_cast<int>(ids.size())) {
        return std::nullopt;
    }
    return ids[static_cast<size_t>(*tag - 1)];
}

}  // namespace engine::ui
