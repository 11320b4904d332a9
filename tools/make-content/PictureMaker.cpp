/*
 * Paints a picture by blending its layers, in list order, onto one image, and can store the result
 * as a PNG with optional sprite settings. `make` calls `draw`, which passes the layers one at a
 * time to `drawLayer`, where the layer's type picks the painting code. Circles, rings, rectangles
 * and dots end up in `fillShape` as distance functions, while emoji and text come as images from
 * the glyph renderer. Later layers blend over earlier ones, so their order matters.
 */
#include "tools/make-content/PictureMaker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace makecontent {

namespace fs = std::filesystem;

namespace {

// Covers the pixels of a box with a shape given by its signed distance (negative inside), with
// one pixel of smooth edge.
void fillShape(Image& image, float left, float top, float right, float bottom, const Rgba& color,
               const std::function<float(float, float)>& distance) {
    // The box grows by a pixel on each side because the soft edge reaches half a pixel past the
    // outline. It is then cut to the image, so `blend` gets only coordinates inside it; `x1` and
    // `y1` are exclusive.
    int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    int x1 = std::min(image.width(), static_cast<int>(std::ceil(right)) + 1);
    int y1 = std::min(image.height(), static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Measured at the pixel's centre. Coverage is 0.5 on the outline, 1 from half a pixel
            // inside and 0 from half a pixel outside; d = 0.25 gives 0.25.
            float d = distance(x + 0.5f, y + 0.5f);
            image.blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

void circle(Image& image, Point c, float r, const Rgba& color) {
    fillShape(image, c.x - r, c.y - r, c.x + r, c.y + r, color,
              [=](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; });
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

// The chain has no final else: a layer type without a branch here would be passed over silently.
void PictureMaker::drawLayer(Image& image, const Layer& layer) {
    if (const auto* fill = std::get_if<FillLayer>(&layer)) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.blend(x, y, fill->color, 1);
            }
        }
    } else if (const auto* g = std::get_if<GradientLayer>(&layer)) {
        for (int y = 0; y < image.height(); ++y) {
            // The first row gets exactly `top` and the last exactly `bottom`: with 5 rows t runs
            // 0, 0.25, 0.5, 0.75, 1. A single row takes `top`, which avoids dividing by zero.
            float t = image.height() > 1 ? static_cast<float>(y) / (image.height() - 1) : 0;
            Rgba row = mix(g->top, g->bottom, t);
            for (int x = 0; x < image.width(); ++x) {
                image.blend(x, y, row, 1);
            }
        }
    } else if (const auto* c = std::get_if<CircleLayer>(&layer)) {
        circle(image, c->center, c->radius, c->color);
    } else if (const auto* ring = std::get_if<RingLayer>(&layer)) {
        Point c = ring->center;
        // The stroke lies half inside and half outside the radius. With radius 10 and width 4, a
        // point 13 from the centre gives |13 - 10| - 2 = 1, so it is outside.
        float r = ring->radius, half = ring->width / 2;
        fillShape(
            image, c.x - r - half, c.y - r - half, c.x + r + half, c.y + r + half, ring->color,
            [=](float x, float y) { return std::abs(std::hypot(x - c.x, y - c.y) - r) - half; });
    } else if (const auto* rect = std::get_if<RectLayer>(&layer)) {
        float hw = rect->width / 2, hh = rect->height / 2;
        float cx = rect->at.x + hw, cy = rect->at.y + hh;
        // Corners can't be rounder than half the shorter side: a 20 by 10 box with radius 50 gets
        // 5.
        float r = std::clamp(rect->radius, 0.0f, std::min(hw, hh));
        fillShape(image, rect->at.x, rect->at.y, rect->at.x + rect->width,
                  rect->at.y + rect->height, rect->color, [=](float x, float y) {
                      // Distance to the box shrunk by r, less r, which rounds the corners. With hw
                      // = 10, hh = 5 and r = 2, a point 12 to the right of the centre has qx = 4
                      // and qy = -3, so the result is 4 + 0 - 2 = 2.
                      float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
                      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                      return outside + std::min(std::max(qx, qy), 0.0f) - r;
                  });
    } else if (const auto* dots = std::get_if<DotsLayer>(&layer)) {
        for (int i = 0; i < dots->count; ++i) {
            // Dot 0 sits at the top and the rest follow clockwise, since y grows downwards: with 4
            // dots, dot 1 is on the right.
            double angle = 2 * std::numbers::pi * i / dots->count;
            Point at{dots->center.x + dots->radius * static_cast<float>(std::sin(angle)),
                     dots->center.y - dots->radius * static_cast<float>(std::cos(angle))};
            Rgba color = dots->color;
            if (dots->fade) {
                // Opacity climbs to the full colour at the last dot: 4 dots get 0.25, 0.5, 0.75
                // and 1 of the alpha.
                color.a *= static_cast<float>(i + 1) / dots->count;
            }
            circle(image, at, dots->dotRadius, color);
        }
    } else if (const auto* e = std::get_if<EmojiLayer>(&layer)) {
        Image glyph = glyphs_.emoji(e->text);
        // The longer side becomes `size` and the proportions stay: a 128 by 64 glyph at size 32 is
        // drawn 32 by 16.
        float scale = e->size / std::max(glyph.width(), glyph.height());
        float w = glyph.width() * scale, h = glyph.height() * scale;
        image.draw(glyph, e->center.x - w / 2, e->center.y - h / 2, w, h);
    } else if (const auto* t = std::get_if<TextLayer>(&layer)) {
        int points = std::max(1, static_cast<int>(std::lround(t->size)));
        std::vector<std::string> lines;
        std::istringstream in(t->text);
        for (std::string l; std::getline(in, l);) {
            lines.push_back(l);
        }
        int skip = glyphs_.lineSkip(points);
        // Centres the whole block: 3 lines with a skip of 20 around y = 100 start at 70, 90 and
        // 110.
        float top = t->center.y - skip * static_cast<float>(lines.size()) / 2;
        for (size_t i = 0; i < lines.size(); ++i) {
            // An empty line draws nothing but keeps its place, because `i` and the block height
            // both count it.
            if (lines[i].empty()) {
                continue;
            }
            Image text = glyphs_.line(lines[i], points, t->color);
            // Whole-pixel positions keep the glyphs as sharp as SDL_ttf drew them.
            float x = std::round(t->center.x - text.width() / 2.0f);
            float y = std::round(top + skip * static_cast<float>(i));
            image.draw(text, x, y, static_cast<float>(text.width()),
                       static_cast<float>(text.height()));
        }
    }
}

Image PictureMaker::draw(const PictureSpec& spec) {
    Image image(spec.width, spec.height);
    for (const auto& layer : spec.layers) {
        drawLayer(image, layer);
    }
    return image;
}

void PictureMaker::make(const PictureSpec& spec, const fs::path& contentDir) {
    fs::path file = contentDir / "resources" / (spec.resource() + ".png");
    fs::create_directories(file.parent_path());
    draw(spec).savePng(file.string());
    // Without either setting no sidecar is written. A pivot of 0, 0 still counts, which is why it
    // has its own flag.
    if (spec.pixelsPerUnit > 0 || spec.hasPivot) {
        nlohmann::ordered_json settings = nlohmann::ordered_json::object();
        if (spec.pixelsPerUnit > 0) {
            settings["pixelsPerUnit"] = spec.pixelsPerUnit;
        }
        if (spec.hasPivot) {
            settings["pivot"] = {spec.pivot.x, spec.pivot.y};
        }
        fs::path sidecar = file.parent_path() / (file.stem().string() + ".sprite.json");
        std::ofstream out(sidecar, std::ios::binary);
        out << settings.dump(2) << '\n';
        if (!out) {
            throw std::runtime_error("sprite settings " + sidecar.string() +
                                     " could not be written");
        }
    }
}

}  // namespace makecontent
