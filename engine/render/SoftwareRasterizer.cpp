#include "engine/render/SoftwareRasterizer.h"

#include <cmath>
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
constexpr uint32_t kLanes = 0x00FF00FF;

// Colour factors in 0..256 for premultiplied tinting.
struct Tint {
    uint32_t r, g, b, a;
    static Tint of(Color c) {
        float a = Mathf::Clamp01(c.a);
        auto f = [](float v) {
            return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 256.0f));
        };
        return {f(c.r * a), f(c.g * a), f(c.b * a), f(a)};
    }
};

// Interpolates two packed pixels lane by lane; w in 0..256.
inline uint32_t lerpPixel(uint32_t p, uint32_t q, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((p & kLanes) * iw + (q & kLanes) * w) >> 8) & kLanes;
    uint32_t ga = ((((p >> 8) & kLanes) * iw + ((q >> 8) & kLanes) * w) >> 8) & kLanes;
    return rb | (ga << 8);
}

inline uint32_t tintPixel(uint32_t p, const Tint& t) {
    uint32_t a = ((p >> 24) * t.a) >> 8;
    uint32_t r = std::min(((p & 0xFF) * t.r) >> 8, a);
    uint32_t g = std::min((((p >> 8) & 0xFF) * t.g) >> 8, a);
    uint32_t b = std::min((((p >> 16) & 0xFF) * t.b) >> 8, a);
    return r | g << 8 | b << 16 | a << 24;
}

inline uint32_t grayPixel(uint32_t p, uint32_t amount) {
    int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
        b = static_cast<int>((p >> 16) & 0xFF);
    int grey = (77 * r + 150 * g + 29 * b) >> 8;
    int e = static_cast<int>(amount);
    r += ((grey - r) * e) >> 8;
    g += ((grey - g) * e) >> 8;
    b += ((grey - b) * e) >> 8;
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b) << 16 | (p & 0xFF000000u);
}

// Premultiplied "over": dst = src + dst * (1 - src alpha).
inline void blend(uint32_t& dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 0) {
        return;
    }
    if (a == 255) {
        dst = src;
        return;
    }
    uint32_t inv = 255 - a;
    uint32_t rb = (dst & kLanes) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    uint32_t ga = ((dst >> 8) & kLanes) * inv + 0x00800080u;
    ga = ((ga + ((ga >> 8) & kLanes)) >> 8) & kLanes;
    dst = ((src & kLanes) + rb) | (((src >> 8) & kLanes) + ga) << 8;
}

// What a quad samples: texture, the clamp rectangle of its region, and how.
struct Source {
    const uint32_t* texels = nullptr;
    int width = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // texel rows from the top
};

// The per-row walk of a quad: texture coordinates in 16.16 texels along the row.
struct Span {
    int x0 = 0, x1 = 0;
    double s = 0, t = 0;  // at x0
};

template <bool Textured, bool Bilinear, bool Gray, bool Gradient>
void fillSpan(uint32_t* row, const Span& span, const Source& src, const DrawCommand& cmd, double fx,
              double fy, double dfx, double dfy, double dsdx, const Tint& tint, uint32_t effect) {
    constexpr double kOne = 65536.0;
    int64_t x = static_cast<int64_t>(std::llround(fx * kOne));
    int64_t y = static_cast<int64_t>(std::llround(fy * kOne));
    int64_t dx = static_cast<int64_t>(std::llround(dfx * kOne));
    int64_t dy = static_cast<int64_t>(std::llround(dfy * kOne));
    double s = span.s;
    uint32_t plain = 0;
    if constexpr (!Textured) {
        plain = tintPixel(0xFFFFFFFFu, tint);
    }
    for (int px = span.x0; px < span.x1; ++px, x += dx, y += dy, s += dsdx) {
        uint32_t texel;
        if constexpr (!Textured) {
            texel = 0xFFFFFFFFu;
        } else if constexpr (Bilinear) {
            int64_t ix = x >> 16, iy = y >> 16;
            uint32_t wx = static_cast<uint32_t>((x & 0xFFFF) >> 8);
            uint32_t wy = static_cast<uint32_t>((y & 0xFFFF) >> 8);
            int x0 = static_cast<int>(std::clamp<int64_t>(ix, src.minX, src.maxX));
            int x1 = static_cast<int>(std::clamp<int64_t>(ix + 1, src.minX, src.maxX));
            int y0 = static_cast<int>(std::clamp<int64_t>(iy, src.minY, src.maxY));
            int y1 = static_cast<int>(std::clamp<int64_t>(iy + 1, src.minY, src.maxY));
            const uint32_t* r0 = src.texels + static_cast<ptrdiff_t>(y0) * src.width;
            const uint32_t* r1 = src.texels + static_cast<ptrdiff_t>(y1) * src.width;
            uint32_t top = lerpPixel(r0[x0], r0[x1], wx);
            uint32_t bottom = lerpPixel(r1[x0], r1[x1], wx);
            texel = lerpPixel(top, bottom, wy);
        } else {
            int x0 = static_cast<int>(std::clamp<int64_t>(x >> 16, src.minX, src.maxX));
            int y0 = static_cast<int>(std::clamp<int64_t>(y >> 16, src.minY, src.maxY));
            texel = src.texels[static_cast<ptrdiff_t>(y0) * src.width + x0];
        }
        if (texel >> 24 == 0) {
            continue;
        }
        if constexpr (Gray) {
            texel = grayPixel(texel, effect);
        }
        uint32_t out;
        if constexpr (Gradient) {
            float k = static_cast<float>(std::clamp(s, 0.0, 1.0));
            out = tintPixel(texel, Tint::of(Color::Lerp(cmd.color, cmd.color2, k)));
        } else if constexpr (!Textured && !Gray) {
            out = plain;
        } else {
            out = tintPixel(texel, tint);
        }
        blend(row[px], out);
    }
}

using SpanFn = void (*)(uint32_t*, const Span&, const Source&, const DrawCommand&, double, double,
                        double, double, double, const Tint&, uint32_t);

template <bool Textured, bool Bilinear>
SpanFn pickRest(bool gray, bool gradient) {
    if (gray) {
        return gradient ? &fillSpan<Textured, Bilinear, true, true>
                        : &fillSpan<Textured, Bilinear, true, false>;
    }
    return gradient ? &fillSpan<Textured, Bilinear, false, true>
                    : &fillSpan<Textured, Bilinear, false, false>;
}

// The pixel offsets k (from `base`) with lo <= v0 + k * dv < hi.
void restrict(double v0, double dv, int& kMin, int& kMax) {
    if (dv > 1e-12) {
        kMin = std::max(kMin, static_cast<int>(std::ceil((0.0 - v0) / dv - 1e-9)));
        kMax = std::min(kMax, static_cast<int>(std::ceil((1.0 - v0) / dv - 1e-9)));
    } else if (dv < -1e-12) {
        kMin = std::max(kMin, static_cast<int>(std::floor((1.0 - v0) / dv + 1e-9)) + 1);
        kMax = std::min(kMax, static_cast<int>(std::floor((0.0 - v0) / dv + 1e-9)) + 1);
    } else if (v0 < 0.0 || v0 >= 1.0) {
        kMax = kMin;  // the whole row lies outside
    }
}

void clearRect(const DrawCommand& cmd, Texture2D& target) {
    PixelRect r = cmd.clip.intersect({0, 0, target.width(), target.height()});
    uint32_t value = Texture2D::Pack(cmd.color);
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
        std::fill(row + r.x0, row + r.x1, value);
    }
}

void drawQuad(const DrawCommand& cmd, Texture2D& target) {
    const Vector2 o = cmd.origin, S = cmd.edgeS, T = cmd.edgeT;
    double det = static_cast<double>(S.x) * T.y - static_cast<double>(T.x) * S.y;
    if (std::fabs(det) < 1e-9) {
        return;
    }
    // (s, t) of a target point: inverse of p = o + s S + t T.
    double dsdx = T.y / det, dsdy = -T.x / det;
    double dtdx = -S.y / det, dtdy = S.x / det;

    PixelRect clip = cmd.clip.intersect({0, 0, target.width(), target.height()});
    float xs[4] = {o.x, o.x + S.x, o.x + T.x, o.x + S.x + T.x};
    float ys[4] = {o.y, o.y + S.y, o.y + T.y, o.y + S.y + T.y};
    PixelRect box{static_cast<int>(std::floor(*std::min_element(xs, xs + 4))),
                  static_cast<int>(std::floor(*std::min_element(ys, ys + 4))),
                  static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))),
                  static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)))};
    box = box.intersect(clip);
    if (box.empty()) {
        return;
    }

    Source src;
    bool bilinear = false;
    double tw = 1, th = 1;
    if (cmd.texture && cmd.texture->width() > 0 && cmd.texture->height() > 0) {
        const Texture2D& tex = *cmd.texture;
        tw = tex.width();
        th = tex.height();
        src.texels = tex.data();
        src.width = tex.width();
        double ulo = std::min(cmd.u0, cmd.u1), uhi = std::max(cmd.u0, cmd.u1);
        double vlo = std::min(cmd.v0, cmd.v1), vhi = std::max(cmd.v0, cmd.v1);
        src.minX = std::clamp(static_cast<int>(std::floor(ulo * tw + 1e-4)), 0, tex.width() - 1);
        src.maxX =
            std::clamp(static_cast<int>(std::ceil(uhi * tw - 1e-4)) - 1, src.minX, tex.width() - 1);
        src.minY =
            std::clamp(static_cast<int>(std::floor((1 - vhi) * th + 1e-4)), 0, tex.height() - 1);
        src.maxY = std::clamp(static_cast<int>(std::ceil((1 - vlo) * th - 1e-4)) - 1, src.minY,
                              tex.height() - 1);
        bilinear = tex.filterMode == FilterMode::Bilinear;
    }
    // Texel coordinates as linear functions of the target point.
    double du = cmd.u1 - cmd.u0, dv = cmd.v1 - cmd.v0;
    double fxds = du * tw, fxdt = 0;
    double fyds = 0, fydt = -dv * th;
    double fxPerX = fxds * dsdx + fxdt * dtdx, fxPerY = fxds * dsdy + fxdt * dtdy;
    double fyPerX = fyds * dsdx + fydt * dtdx, fyPerY = fyds * dsdy + fydt * dtdy;
    if (bilinear) {
        // Drawn at its own size without turning: take the nearest texel, which keeps the
        // picture sharp (and is cheaper).
        bool unitScale = std::fabs(std::fabs(fxPerX) - 1) < 0.01 && std::fabs(fyPerX) < 0.01 &&
                         std::fabs(fxPerY) < 0.01 && std::fabs(std::fabs(fyPerY) - 1) < 0.01;
        bilinear = !unitScale;
    }
    bool textured = src.texels != nullptr;
    bool gray = textured && cmd.program == ShaderProgram::Grayscale && cmd.effect > 0;
    SpanFn fn = textured ? (bilinear ? pickRest<true, true>(gray, cmd.gradient)
                                     : pickRest<true, false>(gray, cmd.gradient))
                         : pickRest<false, false>(false, cmd.gradient);
    Tint tint = Tint::of(cmd.color);
    uint32_t effect = static_cast<uint32_t>(std::lround(Mathf::Clamp01(cmd.effect) * 256.0f));
    // Bilinear samples are centred on texels; nearest ones take the texel the point falls in.
    double centre = bilinear ? 0.5 : 0.0;

    for (int y = box.y0; y < box.y1; ++y) {
        double px = box.x0 + 0.5 - o.x, py = y + 0.5 - o.y;
        double s0 = px * dsdx + py * dsdy;
        double t0 = px * dtdx + py * dtdy;
        int kMin = 0, kMax = box.x1 - box.x0;
        restrict(s0, dsdx, kMin, kMax);
        restrict(t0, dtdx, kMin, kMax);
        if (kMin >= kMax) {
            continue;
        }
        Span span{box.x0 + kMin, box.x0 + kMax, s0 + kMin * dsdx, t0 + kMin * dtdx};
        double u = cmd.u0 + span.s * du;
        double v = cmd.v0 + span.t * dv;
        double fx = u * tw - centre;
        double fy = (1 - v) * th - centre;
        uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
        fn(row, span, src, cmd, fx, fy, fxPerX, fyPerX, dsdx, tint, effect);
    }
}
}  // namespace

void SoftwareRasterizer::execute(const DrawCommand& command, Texture2D& target) {
    if (command.kind == DrawCommand::Kind::Clear) {
        clearRect(command, target);
    } else {
        drawQuad(command, target);
    }
}

void SoftwareRasterizer::draw(const DrawList& list, Texture2D& target) {
    for (const auto& cmd : list.commands) {
        execute(cmd, target);
    }
}

}  // namespace engine::render
