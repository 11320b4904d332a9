#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace engine::render;

// Every way the rasterizer draws a textured quad (eight pixels a step, two, and one by one)
// against a plain per-pixel drawing of the same quad.
//
// The reference takes each pixel whose centre lies inside the quad (0 <= s < 1, 0 <= t < 1),
// maps the centre to texel coordinates exactly, and filters with 8-bit weights, across then
// down, each step rounded down, neighbours clamped to the sprite's region; it tints by colour
// factors of 1/256 and blends "over" with premultiplied alpha, rounded to nearest. The
// rasterizer steps the coordinates along a row in 16.16 fixed point, so a sample near a
// weight's step can take the neighbouring weight, across and down: a level in a channel for
// each. That is the tolerance (every path, before this test was written too).

namespace {

constexpr int kW = 64, kH = 48;
constexpr int kTolerance = 2;

using Rgba = std::array<int, 4>;

Rgba channels(uint32_t p) {
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>((p >> 16) & 0xFF), static_cast<int>(p >> 24)};
}

// A texel rectangle, rows from the top, [x0, x1) x [y0, y1).
struct Region {
    int x0, y0, x1, y1;
};

struct Case {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Region region;
    Vector2 centre;  // target pixels, rows from the top
    float degrees;   // turned clockwise on the target
    Vector2 scale;   // target pixels per texel; negative mirrors
    Color color;
};

// The quad of a case: the region's texels scaled, turned about their centre and placed.
DrawCommand commandOf(const Case& c) {
    DrawCommand cmd;
    cmd.clip = {0, 0, kW, kH};
    const Region& r = c.region;
    double rad = c.degrees * 3.14159265358979323846 / 180.0;
    float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    Vector2 s{(r.x1 - r.x0) * c.scale.x, 0}, t{0, (r.y1 - r.y0) * c.scale.y};
    auto turn = [&](Vector2 v) { return Vector2{v.x * cs - v.y * sn, v.x * sn + v.y * cs}; };
    cmd.edgeS = turn(s);
    cmd.edgeT = turn(t);
    cmd.origin = {c.centre.x - (cmd.edgeS.x + cmd.edgeT.x) / 2,
                  c.centre.y - (cmd.edgeS.y + cmd.edgeT.y) / 2};
    // t runs down the target and down the texture: v (up) runs from the region's top to its
    // bottom.
    float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
    cmd.u0 = r.x0 / tw;
    cmd.u1 = r.x1 / tw;
    cmd.v0 = 1 - r.y0 / th;
    cmd.v1 = 1 - r.y1 / th;
    cmd.color = c.color;
    cmd.texture = c.texture;
    return cmd;
}

int tintFactor(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f));
}

void drawReference(const Case& c, const DrawCommand& cmd, Texture2D& target) {
    const Texture2D& tex = *c.texture;
    const Region& r = c.region;
    const Vector2 o = cmd.origin, S = cmd.edgeS, T = cmd.edgeT;
    const double det = static_cast<double>(S.x) * T.y - static_cast<double>(T.x) * S.y;
    // Drawn at its own size without turning, a sprite takes the nearest texel (stays sharp).
    const bool sharp = c.degrees == 0 && std::fabs(c.scale.x) == 1 && std::fabs(c.scale.y) == 1;
    const float a = std::clamp(c.color.a, 0.0f, 1.0f);
    const Rgba tint{tintFactor(c.color.r * a), tintFactor(c.color.g * a), tintFactor(c.color.b * a),
                    tintFactor(a)};
    auto texel = [&](int x, int y) {
        x = std::clamp(x, r.x0, r.x1 - 1);
        y = std::clamp(y, r.y0, r.y1 - 1);
        return channels(tex.data()[y * tex.width() + x]);
    };
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            double px = x + 0.5 - o.x, py = y + 0.5 - o.y;
            double s = (px * T.y - py * T.x) / det, t = (py * S.x - px * S.y) / det;
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) {
                continue;
            }
            double fx = (cmd.u0 + s * (cmd.u1 - cmd.u0)) * tex.width();
            double fy = (1 - (cmd.v0 + t * (cmd.v1 - cmd.v0))) * tex.height();
            Rgba colour;
            if (sharp) {
                colour = texel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
            } else {
                fx -= 0.5;
                fy -= 0.5;
                int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                int wx = static_cast<int>((fx - ix) * 256), wy = static_cast<int>((fy - iy) * 256);
                Rgba tl = texel(ix, iy), tr = texel(ix + 1, iy);
                Rgba bl = texel(ix, iy + 1), br = texel(ix + 1, iy + 1);
                for (int k = 0; k < 4; ++k) {
                    int top = (tl[k] * (256 - wx) + tr[k] * wx) >> 8;
                    int bottom = (bl[k] * (256 - wx) + br[k] * wx) >> 8;
                    colour[k] = (top * (256 - wy) + bottom * wy) >> 8;
                }
            }
            for (int k = 0; k < 4; ++k) {
                colour[k] = (colour[k] * tint[k]) >> 8;
            }
            uint32_t& dst = target.data()[y * kW + x];
            Rgba d = channels(dst), out;
            for (int k = 0; k < 4; ++k) {
                out[k] = std::min(
                    255,
                    colour[k] + static_cast<int>(std::lround(d[k] * (255 - colour[3]) / 255.0)));
            }
            dst = static_cast<uint32_t>(out[0] | out[1] << 8 | out[2] << 16) |
                  static_cast<uint32_t>(out[3]) << 24;
        }
    }
}

// Opaque, translucent and fully clear texels, and colours that change from texel to texel.
std::shared_ptr<Texture2D> patterned(int w, int h) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float alpha = (x + 2 * y) % 7 == 0 ? 0.0f : ((x * 3 + y) % 4 + 1) / 4.0f;
            texture->SetPixel(
                x, y, {(x * 37 % 16) / 15.0f, (y * 11 % 16) / 15.0f, ((x ^ y) & 7) / 7.0f, alpha});
        }
    }
    return texture;
}

// A sprite like the content's: opaque inside, a soft edge, clear corners.
std::shared_ptr<Texture2D> round(int n) {
    auto texture = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float alpha = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
            texture->SetPixel(x, y, {0.9f, 0.4f + 0.5f * dx * dx, 0.2f + 0.6f * dy * dy, alpha});
        }
    }
    return texture;
}

std::shared_ptr<Texture2D> background() {
    auto t = std::make_shared<Texture2D>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            t->SetPixel(x, y, {x / float(kW), 0.5f + 0.5f * ((x + y) % 2), y / float(kH), 1});
        }
    }
    return t;
}

std::vector<Case> cases() {
    auto pattern = patterned(16, 16), ball = round(24), two = patterned(2, 2),
         strip = patterned(1, 6);
    auto single = std::make_shared<Texture2D>(1, 1);
    single->SetPixel(0, 0, {0.2f, 0.9f, 0.5f, 0.75f});
    const Color white = Color::white(), faded{1, 1, 1, 0.6f}, tinted{1, 0.5f, 0.25f, 0.8f};
    const Vector2 mid{31.3f, 23.6f};
    const Region all16{0, 0, 16, 16}, all24{0, 0, 24, 24};
    return {
        {"upright, larger", pattern, all16, mid, 0, {1.7f, 1.7f}, white},
        {"upright, own size", pattern, all16, mid, 0, {1, 1}, white},
        {"upright, smaller", ball, all24, mid, 0, {0.6f, 0.6f}, faded},
        {"1 degree", pattern, all16, mid, 1, {1.7f, 1.7f}, white},
        {"1 degree, own size", pattern, all16, mid, 1, {1, 1}, tinted},
        {"45 degrees, smaller", pattern, all16, mid, 45, {0.7f, 0.7f}, white},
        {"45 degrees, larger", ball, all24, mid, 45, {1.9f, 1.9f}, white},
        {"90 degrees", pattern, all16, mid, 90, {2.3f, 2.3f}, faded},
        {"179 degrees", ball, all24, mid, 179, {1.3f, 1.3f}, tinted},
        {"270 degrees", pattern, all16, mid, 270, {1.45f, 2.2f}, white},
        {"arbitrary turn, stretched", ball, all24, mid, 33.3f, {2.6f, 0.9f}, white},
        {"mirrored across", pattern, all16, mid, 21, {-1.8f, 1.8f}, white},
        {"mirrored both ways", ball, all24, mid, 200, {-1.2f, -1.6f}, faded},
        {"mirrored, upright", pattern, all16, mid, 0, {-2.1f, 1.3f}, tinted},
        {"cut by the left edge", ball, all24, {3.2f, 20.4f}, 30, {1.8f, 1.8f}, white},
        {"cut by the right edge", pattern, all16, {60.7f, 25.1f}, 120, {2.2f, 2.2f}, white},
        {"cut by the top edge", ball, all24, {30.6f, 2.3f}, 250, {1.5f, 1.5f}, tinted},
        {"cut by the bottom edge", pattern, all16, {28.4f, 45.9f}, 310, {2.7f, 2.7f}, faded},
        {"over the whole target", pattern, all16, mid, 17, {7.1f, 7.1f}, white},
        {"a region, turned", pattern, {4, 3, 12, 13}, mid, 64, {3.3f, 3.3f}, white},
        {"a 1 x 1 picture", single, {0, 0, 1, 1}, mid, 37, {9.3f, 9.3f}, tinted},
        {"a 2 x 2 picture", two, {0, 0, 2, 2}, mid, 37, {9.3f, 9.3f}, white},
        {"a 2 x 2 picture, tiny", two, {0, 0, 2, 2}, mid, 12, {0.8f, 0.8f}, white},
        {"one texel wide", strip, {0, 0, 1, 6}, mid, 71, {11.2f, 5.3f}, white},
        // Samples near the middle of the one column must still clamp their right neighbour.
        {"one texel wide, nearly a quarter turn",
         strip,
         {0, 0, 1, 6},
         mid,
         89.5f,
         {11.2f, 5.3f},
         white},
        {"one texel wide, upright", strip, {0, 0, 1, 6}, mid, 0, {11.2f, 5.3f}, faded},
    };
}

// Runs a test with the quick paths limited, and lifts the limit afterwards.
struct VectorLimit {
    explicit VectorLimit(SoftwareRasterizer::Vectors widest) {
        SoftwareRasterizer::limitVectors(widest);
    }
    ~VectorLimit() { SoftwareRasterizer::limitVectors(SoftwareRasterizer::Vectors::Avx2); }
};

struct Path {
    const char* name;
    SoftwareRasterizer::Vectors widest;
};

const Path kPaths[] = {{"widest vectors", SoftwareRasterizer::Vectors::Avx2},
                       {"SSE2", SoftwareRasterizer::Vectors::Sse2},
                       {"one pixel at a time", SoftwareRasterizer::Vectors::None}};

// The largest difference in any channel of any pixel between two pictures of the target.
int worstDifference(const Texture2D& a, const Texture2D& b) {
    int worst = 0;
    for (int i = 0; i < kW * kH; ++i) {
        Rgba p = channels(a.data()[i]), q = channels(b.data()[i]);
        for (int k = 0; k < 4; ++k) {
            worst = std::max(worst, std::abs(p[k] - q[k]));
        }
    }
    return worst;
}

Texture2D drawnBy(const Path& path, const DrawCommand& cmd, const Texture2D& ground) {
    VectorLimit limit(path.widest);
    Texture2D drawn(ground);
    SoftwareRasterizer::execute(cmd, drawn);
    return drawn;
}

}  // namespace

TEST(RasterizerReference, EveryPathDrawsTexturedQuadsLikeThePlainPerPixelDrawing) {
    auto ground = background();
    for (const Case& c : cases()) {
        DrawCommand cmd = commandOf(c);
        Texture2D expected(*ground);
        drawReference(c, cmd, expected);
        ASSERT_GT(worstDifference(expected, *ground), 0) << c.name << " draws nothing";
        for (const Path& path : kPaths) {
            SCOPED_TRACE(c.name + ", " + path.name);
            Texture2D drawn = drawnBy(path, cmd, *ground);
            EXPECT_LE(worstDifference(drawn, expected), kTolerance);
        }
    }
}

// Turned and scaled quads: eight pixels a step draw exactly what one pixel at a time draws (the
// same arithmetic on the same fixed-point walk); two a step restart the walk where the clamped
// ends of a row meet its inside, which can move a weight by one step.
TEST(RasterizerReference, TurnedQuadsAreTheSameOnEveryPath) {
    auto ground = background();
    for (const Case& c : cases()) {
        if (c.degrees == 0) {
            continue;  // upright quads take the separable blit, tested above
        }
        SCOPED_TRACE(c.name);
        DrawCommand cmd = commandOf(c);
        Texture2D single = drawnBy(kPaths[2], cmd, *ground);
        EXPECT_EQ(worstDifference(drawnBy(kPaths[0], cmd, *ground), single), 0);
        EXPECT_LE(worstDifference(drawnBy(kPaths[1], cmd, *ground), single), 1);
    }
}
