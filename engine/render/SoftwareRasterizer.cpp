#include "engine/render/SoftwareRasterizer.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/BilinearSpans.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
constexpr uint32_t kLanes = 0x00FF00FF;

std::atomic<SoftwareRasterizer::Vectors> widestVectors{SoftwareRasterizer::Vectors::Avx2};

// Whether the quick paths may use vectors of `width`: built for them, run by this processor,
// and not limited below them.
bool vectorsAllowed(SoftwareRasterizer::Vectors width) {
    using V = SoftwareRasterizer::Vectors;
    if (width > widestVectors.load(std::memory_order_relaxed)) {
        return false;
    }
    switch (width) {
        case V::None:
            return true;
        case V::Sse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case V::Avx2:
            return hasAvx2Spans();
    }
    return false;
}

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

// The per-row walk of a quad: texture coordinates in 16.16 texels along the row.
struct Span {
    int x0 = 0, x1 = 0;
    double s = 0, t = 0;  // at x0
};

template <bool Textured, bool Bilinear, bool Gray, bool Gradient>
void fillSpan(uint32_t* row, const Span& span, const TexelRegion& src, const DrawCommand& cmd,
              double fx, double fy, double dfx, double dfy, double dsdx, const Tint& tint,
              uint32_t effect) {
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

using SpanFn = void (*)(uint32_t*, const Span&, const TexelRegion&, const DrawCommand&, double,
                        double, double, double, double, const Tint&, uint32_t);

template <bool Textured, bool Bilinear>
SpanFn pickRest(bool gray, bool gradient) {
    if (gray) {
        return gradient ? &fillSpan<Textured, Bilinear, true, true>
                        : &fillSpan<Textured, Bilinear, true, false>;
    }
    return gradient ? &fillSpan<Textured, Bilinear, false, true>
                    : &fillSpan<Textured, Bilinear, false, false>;
}

#if defined(__SSE2__)
// The common cases (plain tint, no gradient, no grayscale) four channels at a time: each pixel
// is held as four 16-bit lanes.
inline __m128i unpack(uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}

// Lanes 0-3 = a, lanes 4-7 = b.
inline __m128i pairWeights(uint32_t a, uint32_t b) {
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(a | (b << 16)));
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(1, 1, 0, 0));
    return _mm_unpacklo_epi32(v, v);
}

// Tints a pixel (lanes 0-3) and blends it over the target pixel.
inline void tintAndBlend(uint32_t& dst, __m128i c, __m128i tint) {
    c = _mm_srli_epi16(_mm_mullo_epi16(c, tint), 8);
    int alpha = _mm_extract_epi16(c, 3);
    if (alpha == 0) {
        return;
    }
    if (alpha < 255) {
        __m128i d = _mm_mullo_epi16(unpack(dst), _mm_set1_epi16(static_cast<short>(255 - alpha)));
        d = _mm_add_epi16(d, _mm_set1_epi16(128));
        d = _mm_srli_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), 8);
        c = _mm_add_epi16(c, d);
    }
    dst = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c)));
}

template <bool Clamp>
void fastBilinear(uint32_t* row, int from, int to, const TexelRegion& src, int32_t x, int32_t y,
                  int32_t dx, int32_t dy, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    for (int px = from; px < to; ++px, x += dx, y += dy) {
        int ix = x >> 16, iy = y >> 16;
        __m128i top, bottom;
        if constexpr (Clamp) {
            int x0 = std::clamp(ix, src.minX, src.maxX),
                x1 = std::clamp(ix + 1, src.minX, src.maxX);
            int y0 = std::clamp(iy, src.minY, src.maxY),
                y1 = std::clamp(iy + 1, src.minY, src.maxY);
            const uint32_t* r0 = src.texels + static_cast<ptrdiff_t>(y0) * src.width;
            const uint32_t* r1 = src.texels + static_cast<ptrdiff_t>(y1) * src.width;
            top = _mm_unpacklo_epi64(unpack(r0[x0]), unpack(r0[x1]));
            bottom = _mm_unpacklo_epi64(unpack(r1[x0]), unpack(r1[x1]));
        } else {
            // Inside the region the four texels are two adjacent pairs.
            const uint32_t* r0 = src.texels + static_cast<ptrdiff_t>(iy) * src.width + ix;
            __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
            __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + src.width));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_unpacklo_epi64(a, b), zero)) == 0xFFFF) {
                continue;  // all four fully clear
            }
            top = _mm_unpacklo_epi8(a, zero);
            bottom = _mm_unpacklo_epi8(b, zero);
        }
        uint32_t wx = static_cast<uint32_t>(x & 0xFFFF) >> 8,
                 wy = static_cast<uint32_t>(y & 0xFFFF) >> 8;
        __m128i wxs = pairWeights(256 - wx, wx);
        top = _mm_mullo_epi16(top, wxs);
        bottom = _mm_mullo_epi16(bottom, wxs);
        top = _mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8);
        bottom = _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8);
        __m128i both = _mm_mullo_epi16(_mm_unpacklo_epi64(top, bottom), pairWeights(256 - wy, wy));
        __m128i c = _mm_srli_epi16(_mm_add_epi16(both, _mm_srli_si128(both, 8)), 8);
        tintAndBlend(row[px], c, tint);
    }
}

// Tints (unless the tint is plain white) two pixels (lanes 0-3 and 4-7) and blends them over
// two target pixels.
template <bool Tinted>
inline void blendPair(uint32_t* dst, __m128i c, __m128i tint);

// The inside of a span (no texel needs clamping) two pixels a step: each pixel's four texels
// are two adjacent pairs, and both pixels are filtered, tinted and blended in one register.
template <bool Tinted>
void pairedBilinear(uint32_t* row, int from, int to, const TexelRegion& src, int32_t x, int32_t y,
                    int32_t dx, int32_t dy, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i fraction = _mm_set1_epi32(0xFFFF);
    // Both pixels' coordinates, [x, y] of the first and of the second, for their weights.
    __m128i xy = _mm_set_epi32(y + dy, x + dx, y, x);
    const __m128i step = _mm_set_epi32(2 * dy, 2 * dx, 2 * dy, 2 * dx);
    // Held in locals: the stores to the row could otherwise alias them and force reloads.
    const uint32_t* texels = src.texels;
    const int width = src.width;
    int px = from;
    for (; px + 1 < to; px += 2, x += 2 * dx, y += 2 * dy, xy = _mm_add_epi32(xy, step)) {
        int32_t xb = x + dx, yb = y + dy;
        const uint32_t* a = texels + ((y >> 16) * width + (x >> 16));
        const uint32_t* b = texels + ((yb >> 16) * width + (xb >> 16));
        // Texels as 32-bit lanes [a left, b left, a right, b right], of the upper and lower row.
        __m128i tops = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
        __m128i bottoms =
            _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + width)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + width)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(tops, bottoms), zero)) == 0xFFFF) {
            continue;  // all eight fully clear
        }
        // 16-bit lanes [wx a, 0, wy a, 0, wx b, 0, wy b, 0], spread to four lanes per pixel.
        __m128i w = _mm_srli_epi32(_mm_and_si128(xy, fraction), 8);
        __m128i wx = _mm_shufflehi_epi16(_mm_shufflelo_epi16(w, _MM_SHUFFLE(0, 0, 0, 0)),
                                         _MM_SHUFFLE(0, 0, 0, 0));
        __m128i wy = _mm_shufflehi_epi16(_mm_shufflelo_epi16(w, _MM_SHUFFLE(2, 2, 2, 2)),
                                         _MM_SHUFFLE(2, 2, 2, 2));
        __m128i iwx = _mm_sub_epi16(full, wx);
        auto across = [&](__m128i texels) {
            __m128i left = _mm_unpacklo_epi8(texels, zero), right = _mm_unpackhi_epi8(texels, zero);
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(left, iwx), _mm_mullo_epi16(right, wx)), 8);
        };
        __m128i top = across(tops), bottom = across(bottoms);
        __m128i c = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_sub_epi16(full, wy)),
                                                 _mm_mullo_epi16(bottom, wy)),
                                   8);
        blendPair<Tinted>(row + px, c, tint);
    }
    if (px < to) {
        fastBilinear<false>(row, px, to, src, x, y, dx, dy, tint);
    }
}

template <bool Clamp>
void fastNearest(uint32_t* row, int from, int to, const TexelRegion& src, int32_t x, int32_t y,
                 int32_t dx, int32_t dy, __m128i tint) {
    for (int px = from; px < to; ++px, x += dx, y += dy) {
        int x0 = x >> 16, y0 = y >> 16;
        if constexpr (Clamp) {
            x0 = std::clamp(x0, src.minX, src.maxX);
            y0 = std::clamp(y0, src.minY, src.maxY);
        }
        uint32_t p = src.texels[static_cast<ptrdiff_t>(y0) * src.width + x0];
        if ((p >> 24) == 0) {
            continue;
        }
        tintAndBlend(row[px], unpack(p), tint);
    }
}
#endif

#if defined(__SSE2__)
// Axis-aligned quads (sprites that are not turned, text, pictures of the UI): the texture is
// resampled separably. Each texture row the quad needs is resampled across once into 16-bit
// lanes; each target row then blends two such rows and is tinted and blended two pixels at a
// time.
struct Lanes {
    __m128i v;
};
struct BlitScratch {
    std::vector<int32_t> i0, i1;
    std::vector<Lanes> weights;
    std::vector<uint64_t> rows[2];
    int rowOf[2] = {-1, -1};
};

struct AxisBlit {
    int x0, x1, y0, y1;  // target pixels
    double fx0, fxPerX;  // texel x at column x0 and per column
    double fy0, fyPerY;  // texel y at row y0 and per row
    bool bilinear;
};

void resampleRow(const TexelRegion& src, int texelRow, BlitScratch& b, uint64_t* out, int count,
                 bool bilinear) {
    const uint32_t* row = src.texels + static_cast<ptrdiff_t>(texelRow) * src.width;
    const __m128i zero = _mm_setzero_si128();
    if (!bilinear) {
        for (int c = 0; c < count; ++c) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + c),
                             unpack(row[b.i0[static_cast<size_t>(c)]]));
        }
        return;
    }
    // Each column reads two neighbouring texels (see blitAxisAligned); two columns a step.
    auto column = [&](size_t k) {
        __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + b.i0[k]));
        return _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), b.weights[k].v);
    };
    int c = 0;
    for (; c + 1 < count; c += 2) {
        auto k = static_cast<size_t>(c);
        __m128i a = column(k), d = column(k + 1);
        // Low halves hold each column's left texel, high halves its right one.
        __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, d), _mm_unpackhi_epi64(a, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + c), _mm_srli_epi16(sum, 8));
    }
    if (c < count) {
        __m128i v = column(static_cast<size_t>(c));
        v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + c), v);
    }
}

// The resampled texture row, from the two-row cache.
const uint64_t* cachedRow(const TexelRegion& src, int texelRow, BlitScratch& b, int count,
                          bool bilinear, int avoid) {
    for (int k = 0; k < 2; ++k) {
        if (b.rowOf[k] == texelRow) {
            return b.rows[k].data();
        }
    }
    int slot = (b.rowOf[0] == avoid) ? 1 : 0;
    b.rowOf[slot] = texelRow;
    resampleRow(src, texelRow, b, b.rows[slot].data(), count, bilinear);
    return b.rows[slot].data();
}

// Tints two pixels (lanes 0-3 and 4-7) and blends them over two target pixels; `pair` false
// handles a single last pixel.
template <bool Tinted>
inline void blendTwo(uint32_t* dst, __m128i c, __m128i tint, bool pair) {
    const __m128i zero = _mm_setzero_si128();
    if constexpr (Tinted) {
        c = _mm_srli_epi16(_mm_mullo_epi16(c, tint), 8);
    }
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _MM_SHUFFLE(3, 3, 3, 3));
    int clear = _mm_movemask_epi8(_mm_cmpeq_epi16(alpha, zero));
    if (clear == 0xFFFF || (!pair && (clear & 0xFF) == 0xFF)) {
        return;
    }
    __m128i full = _mm_set1_epi16(255);
    int opaque = _mm_movemask_epi8(_mm_cmpeq_epi16(alpha, full));
    if (!(opaque == 0xFFFF || (!pair && (opaque & 0xFF) == 0xFF))) {
        __m128i d = pair ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst))
                         : _mm_cvtsi32_si128(static_cast<int>(*dst));
        d = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, alpha));
        d = _mm_add_epi16(d, _mm_set1_epi16(128));
        d = _mm_srli_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), 8);
        c = _mm_add_epi16(c, d);
    }
    __m128i packed = _mm_packus_epi16(c, c);
    if (pair) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), packed);
    } else {
        *dst = static_cast<uint32_t>(_mm_cvtsi128_si32(packed));
    }
}

template <bool Tinted>
inline void blendPair(uint32_t* dst, __m128i c, __m128i tint) {
    // Without branches: soft edges mix clear, translucent and opaque pixels, which defeats
    // branch prediction, while the blend gives clear and opaque pixels their exact values.
    const __m128i zero = _mm_setzero_si128();
    if constexpr (Tinted) {
        c = _mm_srli_epi16(_mm_mullo_epi16(c, tint), 8);
    }
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _MM_SHUFFLE(3, 3, 3, 3));
    __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst)), zero);
    d = _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
    d = _mm_add_epi16(d, _mm_set1_epi16(128));
    d = _mm_srli_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), 8);
    c = _mm_add_epi16(c, d);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(c, c));
}

// Blends one target row from two resampled texture rows.
template <bool Tinted>
void blendRow(uint32_t* row, const uint64_t* top, const uint64_t* bottom, bool mix, __m128i wTop,
              __m128i wBottom, __m128i tint, int count) {
    int c = 0;
    for (; c + 1 < count; c += 2) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + c));
        if (mix) {
            __m128i w2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + c));
            v = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(v, wTop), _mm_mullo_epi16(w2, wBottom)), 8);
        }
        blendTwo<Tinted>(row + c, v, tint, true);
    }
    if (c < count) {
        __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + c));
        if (mix) {
            __m128i w2 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + c));
            v = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(v, wTop), _mm_mullo_epi16(w2, wBottom)), 8);
        }
        blendTwo<Tinted>(row + c, v, tint, false);
    }
}

void blitAxisAligned(const AxisBlit& q, const TexelRegion& src, const Tint& t, Texture2D& target) {
    static thread_local BlitScratch b;
    int count = q.x1 - q.x0;
    auto n = static_cast<size_t>(count);
    b.i0.resize(n);
    b.i1.resize(n);
    b.weights.resize(n);
    b.rows[0].resize(n + 1);
    b.rows[1].resize(n + 1);
    b.rowOf[0] = b.rowOf[1] = -1;
    for (size_t c = 0; c < n; ++c) {
        double fx = q.fx0 + static_cast<double>(c) * q.fxPerX;
        double fl = std::floor(fx);
        int ix = static_cast<int>(fl);
        if (!q.bilinear) {
            b.i0[c] = std::clamp(ix, src.minX, src.maxX);
            continue;
        }
        // Columns read the texel pair (i0, i0 + 1) of the region; at its edges the weight goes
        // all to the texel inside.
        auto w = static_cast<uint32_t>(std::min(256.0, (fx - fl) * 256.0));
        if (ix < src.minX) {
            ix = src.minX;
            w = 0;
        } else if (ix >= src.maxX) {
            ix = src.maxX - 1;
            w = 256;
        }
        b.i0[c] = ix;
        b.weights[c].v = pairWeights(256 - w, w);
    }
    __m128i tint =
        _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                      static_cast<short>(t.r), static_cast<short>(t.a), static_cast<short>(t.b),
                      static_cast<short>(t.g), static_cast<short>(t.r));
    bool plainTint = t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256;
    for (int y = q.y0; y < q.y1; ++y) {
        double fy = q.fy0 + static_cast<double>(y - q.y0) * q.fyPerY;
        double fl = std::floor(fy);
        int iy = static_cast<int>(fl);
        int j0 = std::clamp(iy, src.minY, src.maxY);
        int j1 = std::clamp(iy + 1, src.minY, src.maxY);
        const uint64_t* top = cachedRow(src, j0, b, count, q.bilinear, -2);
        const uint64_t* bottom = top;
        __m128i wTop = _mm_set1_epi16(256), wBottom = _mm_setzero_si128();
        if (q.bilinear && j1 != j0) {
            bottom = cachedRow(src, j1, b, count, q.bilinear, j0);
            top = cachedRow(src, j0, b, count, q.bilinear, j1);
            auto w = static_cast<short>(std::min(256.0, (fy - fl) * 256.0));
            wTop = _mm_set1_epi16(static_cast<short>(256 - w));
            wBottom = _mm_set1_epi16(w);
        }
        uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width() + q.x0;
        bool mix = q.bilinear && top != bottom;
        if (plainTint) {
            blendRow<false>(row, top, bottom, mix, wTop, wBottom, tint, count);
        } else {
            blendRow<true>(row, top, bottom, mix, wTop, wBottom, tint, count);
        }
    }
}
#endif

// The floor of a pixel offset, from a quotient that a nearly flat step (a quarter turn computed
// in floats) can make far larger than any int: clamped first, as the conversion would be
// undefined. (A conversion, not std::floor, which is a call on processors before SSE 4.1; every
// row needs a few. The clamps are the processor's max and min; a NaN becomes the low end.)
int floorOffset(double value) {
    double v = value > -1.0e9 ? value : -1.0e9;
    v = v < 1.0e9 ? v : 1.0e9;
    int i = static_cast<int>(v);
    return i - static_cast<int>(static_cast<double>(i) > v);
}

// 16.16 fixed point, held within an int32 (a nearly flat step can be larger than that).
int32_t fixedPoint(double value) {
    double v = value * 65536.0 + 0.5;
    v = v > -2147483648.0 ? v : -2147483648.0;
    v = v < 2147483647.0 ? v : 2147483647.0;
    auto i = static_cast<int64_t>(v);
    return static_cast<int32_t>(i - static_cast<int64_t>(static_cast<double>(i) > v));
}

// A coordinate that changes by a step from one pixel of a row to the next, and the pixel offsets
// at which it stays within bounds. The step's reciprocal is taken once: each row only multiplies.
struct Along {
    double inverse;  // of the step; 0 where it is flat
    bool flat;
    explicit Along(double step)
        : inverse(std::fabs(step) < 1e-12 ? 0 : 1 / step), flat(std::fabs(step) < 1e-12) {}

    // Narrows [kMin, kMax) to the offsets k with 0 <= v0 + k * step < 1: a pixel centre on the
    // far edge belongs to the next quad, so shared edges are drawn once.
    void unit(double v0, int& kMin, int& kMax) const {
        if (flat) {
            if (v0 < 0.0 || v0 >= 1.0) {
                kMax = kMin;  // the whole row lies outside
            }
        } else if (inverse > 0) {
            // (The ceilings of -v0 * inverse - 1e-9 and (1 - v0) * inverse - 1e-9, written as
            // negated floors: the same values to the bit, with fewer instructions.)
            kMin = std::max(kMin, -floorOffset(v0 * inverse + 1e-9));
            kMax = std::min(kMax, -floorOffset((v0 - 1.0) * inverse + 1e-9));
        } else {
            kMin = std::max(kMin, floorOffset((1.0 - v0) * inverse + 1e-9) + 1);
            kMax = std::min(kMax, floorOffset(-v0 * inverse + 1e-9) + 1);
        }
    }

    // Narrows [kMin, kMax) to the offsets k with lo <= v0 + k * step <= hi.
    void within(double v0, double lo, double hi, int& kMin, int& kMax) const {
        if (lo > hi) {
            kMax = kMin;  // a region too narrow for the bounds' margins: nothing is within
        } else if (flat) {
            if (v0 < lo || v0 > hi) {
                kMax = kMin;
            }
        } else {
            // A falling coordinate enters at `hi` and leaves at `lo`.
            double enter = inverse > 0 ? lo : hi, leave = inverse > 0 ? hi : lo;
            kMin = std::max(kMin, -floorOffset((v0 - enter) * inverse));  // ceil((enter - v0) / dv)
            kMax = std::min(kMax, floorOffset((leave - v0) * inverse) + 1);
        }
    }
};

// Sets `count` pixels to one value, four a store (std::fill stores them one by one).
void fillPixels(uint32_t* row, int count, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= count; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 12), v);
    }
#endif
    std::fill(row + i, row + count, value);
}

void solidSpan(uint32_t* row, const Span& span, uint32_t color) {
    if ((color >> 24) == 255) {
        fillPixels(row + span.x0, span.x1 - span.x0, color);
        return;
    }
    for (int px = span.x0; px < span.x1; ++px) {
        blend(row[px], color);
    }
}

void clearRect(const DrawCommand& cmd, Texture2D& target) {
    PixelRect r = cmd.clip.intersect({0, 0, target.width(), target.height()});
    uint32_t value = Texture2D::Pack(cmd.color);
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
        fillPixels(row + r.x0, r.x1 - r.x0, value);
    }
}

// (s, t) of a target point as steps per target pixel: the inverse of p = o + s S + t T.
struct QuadInverse {
    double dsdx, dsdy, dtdx, dtdy;
};

std::optional<QuadInverse> inverseOf(const DrawCommand& cmd) {
    const Vector2 S = cmd.edgeS, T = cmd.edgeT;
    double det = static_cast<double>(S.x) * T.y - static_cast<double>(T.x) * S.y;
    if (!(std::fabs(det) >= 1e-9) || !std::isfinite(det)) {
        return std::nullopt;  // a quad without area, or not made of real numbers
    }
    return QuadInverse{T.y / det, -T.x / det, -S.y / det, S.x / det};
}

// The target pixels the quad may touch: its bounding box within the clip and the target.
PixelRect coverBox(const DrawCommand& cmd, const Texture2D& target) {
    const Vector2 o = cmd.origin, S = cmd.edgeS, T = cmd.edgeT;
    PixelRect clip = cmd.clip.intersect({0, 0, target.width(), target.height()});
    float xs[4] = {o.x, o.x + S.x, o.x + T.x, o.x + S.x + T.x};
    float ys[4] = {o.y, o.y + S.y, o.y + T.y, o.y + S.y + T.y};
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
    PixelRect box{pixel(std::floor(*std::min_element(xs, xs + 4))),
                  pixel(std::floor(*std::min_element(ys, ys + 4))),
                  pixel(std::ceil(*std::max_element(xs, xs + 4))),
                  pixel(std::ceil(*std::max_element(ys, ys + 4)))};
    return box.intersect(clip);
}

// How a quad reads its texture: the texels of its region, the filter, and texel coordinates as
// linear functions of the target point.
struct Sampling {
    TexelRegion src;
    bool textured = false;
    bool bilinear = false;
    double tw = 1, th = 1;  // texture size
    double du = 0, dv = 0;  // the uv region's extent
    double fxPerX = 0, fxPerY = 0, fyPerX = 0, fyPerY = 0;
    // Bilinear samples are centred on texels; nearest ones take the texel the point falls in.
    double centre = 0;
};

Sampling samplingOf(const DrawCommand& cmd, const QuadInverse& inv) {
    Sampling sm;
    if (cmd.texture && cmd.texture->width() > 0 && cmd.texture->height() > 0) {
        const Texture2D& tex = *cmd.texture;
        sm.tw = tex.width();
        sm.th = tex.height();
        sm.src.texels = tex.data();
        sm.src.width = tex.width();
        double ulo = std::min(cmd.u0, cmd.u1), uhi = std::max(cmd.u0, cmd.u1);
        double vlo = std::min(cmd.v0, cmd.v1), vhi = std::max(cmd.v0, cmd.v1);
        TexelRegion& src = sm.src;
        src.minX = std::clamp(static_cast<int>(std::floor(ulo * sm.tw + 1e-4)), 0, tex.width() - 1);
        src.maxX = std::clamp(static_cast<int>(std::ceil(uhi * sm.tw - 1e-4)) - 1, src.minX,
                              tex.width() - 1);
        src.minY =
            std::clamp(static_cast<int>(std::floor((1 - vhi) * sm.th + 1e-4)), 0, tex.height() - 1);
        src.maxY = std::clamp(static_cast<int>(std::ceil((1 - vlo) * sm.th - 1e-4)) - 1, src.minY,
                              tex.height() - 1);
        sm.bilinear = tex.filterMode == FilterMode::Bilinear;
        sm.textured = true;
    }
    sm.du = cmd.u1 - cmd.u0;
    sm.dv = cmd.v1 - cmd.v0;
    double fxds = sm.du * sm.tw, fydt = -sm.dv * sm.th;
    sm.fxPerX = fxds * inv.dsdx;
    sm.fxPerY = fxds * inv.dsdy;
    sm.fyPerX = fydt * inv.dtdx;
    sm.fyPerY = fydt * inv.dtdy;
    if (sm.bilinear) {
        // Drawn at its own size without turning: take the nearest texel, which keeps the
        // picture sharp (and is cheaper).
        bool unitScale = std::fabs(std::fabs(sm.fxPerX) - 1) < 0.01 &&
                         std::fabs(sm.fyPerX) < 0.01 && std::fabs(sm.fxPerY) < 0.01 &&
                         std::fabs(std::fabs(sm.fyPerY) - 1) < 0.01;
        sm.bilinear = !unitScale;
    }
    sm.centre = sm.bilinear ? 0.5 : 0.0;
    return sm;
}

// What a quad's pixels become: the tint, the grayscale effect, and whether the quick paths
// (plain tint, no gradient, no grayscale) apply.
struct Shading {
    Tint tint{};
    bool gray = false;
    uint32_t effect = 0;
    // A plain colour: untextured quads, and regions of one texel (a made-in-code 1 x 1 picture
    // scaled over the view), whose pixel is tinted already.
    uint32_t solid = 0;
    bool fast = false;
    SpanFn general = nullptr;
};

Shading shadingOf(const DrawCommand& cmd, Sampling& sm) {
    Shading sh;
    sh.tint = Tint::of(cmd.color);
    sh.gray = sm.textured && cmd.program == ShaderProgram::Grayscale && cmd.effect > 0;
    sh.effect = static_cast<uint32_t>(std::lround(Mathf::Clamp01(cmd.effect) * 256.0f));
    uint32_t single = 0xFFFFFFFFu;
    const TexelRegion& src = sm.src;
    if (sm.textured && !cmd.gradient && src.minX == src.maxX && src.minY == src.maxY) {
        single = src.texels[static_cast<ptrdiff_t>(src.minY) * src.width + src.minX];
        if (sh.gray) {
            single = grayPixel(single, sh.effect);
        }
        sm.textured = sh.gray = false;
    }
    sh.solid = tintPixel(single, sh.tint);
    sh.general = sm.textured ? (sm.bilinear ? pickRest<true, true>(sh.gray, cmd.gradient)
                                            : pickRest<true, false>(sh.gray, cmd.gradient))
                             : pickRest<false, false>(false, cmd.gradient);
    // (16.16 fixed point holds texel coordinates of pictures up to 16384 pixels.)
    sh.fast = !sh.gray && !cmd.gradient && sm.tw <= 16384 && sm.th <= 16384;
    sh.fast = sh.fast && (!sm.textured || vectorsAllowed(SoftwareRasterizer::Vectors::Sse2));
    return sh;
}

#if defined(__SSE2__)
__m128i tintLanes(const Tint& t) {
    return _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                         static_cast<short>(t.r), static_cast<short>(t.a), static_cast<short>(t.b),
                         static_cast<short>(t.g), static_cast<short>(t.r));
}

// An upright quad: the separable blit over the columns whose centres have s in [0, 1) and the
// rows whose centres have t in [0, 1).
void drawUpright(const DrawCommand& cmd, const PixelRect& box, const Sampling& sm,
                 const Shading& sh, Texture2D& target) {
    const Vector2 o = cmd.origin, S = cmd.edgeS, T = cmd.edgeT;
    int c0 = 0, c1 = box.x1 - box.x0, r0 = 0, r1 = box.y1 - box.y0;
    Along(1.0 / S.x).unit((box.x0 + 0.5 - o.x) / S.x, c0, c1);
    Along(1.0 / T.y).unit((box.y0 + 0.5 - o.y) / T.y, r0, r1);
    if (c0 >= c1 || r0 >= r1) {
        return;
    }
    AxisBlit q{box.x0 + c0, box.x0 + c1, box.y0 + r0, box.y0 + r1, 0, 0, 0, 0, sm.bilinear};
    double s0 = (q.x0 + 0.5 - o.x) / S.x, t0 = (q.y0 + 0.5 - o.y) / T.y;
    q.fx0 = (cmd.u0 + s0 * sm.du) * sm.tw - sm.centre;
    q.fxPerX = sm.du * sm.tw / S.x;
    q.fy0 = (1 - (cmd.v0 + t0 * sm.dv)) * sm.th - sm.centre;
    q.fyPerY = -sm.dv * sm.th / T.y;
    blitAxisAligned(q, sm.src, sh.tint, target);
}

// A span of a turned or sheared quad on the quick path: samples whose texels (and bilinear
// neighbours) need no clamping fill the middle of the span; the few at its ends are clamped.
void fastSpan(uint32_t* row, const Span& span, double fx, double fy, const Sampling& sm,
              __m128i tint, bool plainTint) {
    const TexelRegion& src = sm.src;
    int count = span.x1 - span.x0;
    int inMin = 0, inMax = count;
    // The margin covers the drift of the fixed-point steps along the span.
    double reach = sm.bilinear ? 1.0 : 0.0, margin = 0.002 + count * 1e-5;
    Along(sm.fxPerX).within(fx, src.minX + margin, src.maxX - reach + 1 - margin, inMin, inMax);
    Along(sm.fyPerX).within(fy, src.minY + margin, src.maxY - reach + 1 - margin, inMin, inMax);
    if (inMin >= inMax) {
        inMin = inMax = count;
    }
    int32_t idx = fixedPoint(sm.fxPerX), idy = fixedPoint(sm.fyPerX);
    auto run = [&](int from, int to, bool clamp) {
        if (from >= to) {
            return;
        }
        int32_t ix = fixedPoint(fx + from * sm.fxPerX), iy = fixedPoint(fy + from * sm.fyPerX);
        int a = span.x0 + from, b = span.x0 + to;
        if (sm.bilinear) {
            clamp       ? fastBilinear<true>(row, a, b, src, ix, iy, idx, idy, tint)
            : plainTint ? pairedBilinear<false>(row, a, b, src, ix, iy, idx, idy, tint)
                        : pairedBilinear<true>(row, a, b, src, ix, iy, idx, idy, tint);
        } else {
            clamp ? fastNearest<true>(row, a, b, src, ix, iy, idx, idy, tint)
                  : fastNearest<false>(row, a, b, src, ix, iy, idx, idy, tint);
        }
    };
    run(0, inMin, true);
    run(inMin, inMax, false);
    run(inMax, count, true);
}
#endif

// A row's bilinear run for the eight-pixel kernel (AVX2): the pixels whose samples need no
// clamping, between the clamped ones at its ends.
TexelRun wideRun(uint32_t* row, const Span& span, double fx, double fy, const Sampling& sm,
                 const Along& alongX, const Along& alongY) {
    const TexelRegion& src = sm.src;
    int count = span.x1 - span.x0;
    int inMin = 0, inMax = count;
    // The margin covers the drift of the fixed-point steps along the span.
    double margin = 0.002 + count * 1e-5;
    alongX.within(fx, src.minX + margin, src.maxX - margin, inMin, inMax);
    alongY.within(fy, src.minY + margin, src.maxY - margin, inMin, inMax);
    if (inMin >= inMax) {
        inMin = inMax = 0;
    }
    return {row + span.x0, count, fixedPoint(fx), fixedPoint(fy), inMin, inMax};
}

// Where a row meets a quad: the pixels whose centres lie inside and the texel coordinates of
// the first one's sample. False where the row misses the quad.
struct RowSpans {
    const DrawCommand& cmd;
    const QuadInverse& inv;
    const PixelRect& box;
    const Sampling& sm;
    Along alongS{inv.dsdx}, alongT{inv.dtdx};

    bool at(int y, Span& span, double& fx, double& fy) const {
        double px = box.x0 + 0.5 - cmd.origin.x, py = y + 0.5 - cmd.origin.y;
        double s0 = px * inv.dsdx + py * inv.dsdy;
        double t0 = px * inv.dtdx + py * inv.dtdy;
        int kMin = 0, kMax = box.x1 - box.x0;
        alongS.unit(s0, kMin, kMax);
        alongT.unit(t0, kMin, kMax);
        if (kMin >= kMax) {
            return false;
        }
        span = {box.x0 + kMin, box.x0 + kMax, s0 + kMin * inv.dsdx, t0 + kMin * inv.dtdx};
        fx = (cmd.u0 + span.s * sm.du) * sm.tw - sm.centre;
        fy = (1 - (cmd.v0 + span.t * sm.dv)) * sm.th - sm.centre;
        return true;
    }
};

// A bilinear quad with the eight-pixel kernel (AVX2): its rows are set up first and drawn in
// one call.
void drawWideRows(const RowSpans& rows, const Shading& sh, Texture2D& target) {
    const Sampling& sm = rows.sm;
    const Along alongX(sm.fxPerX), alongY(sm.fyPerX);
    static thread_local std::vector<TexelRun> runs;
    runs.clear();
    Span span;
    double fx, fy;
    for (int y = rows.box.y0; y < rows.box.y1; ++y) {
        if (rows.at(y, span, fx, fy)) {
            uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
            runs.push_back(wideRun(row, span, fx, fy, sm, alongX, alongY));
        }
    }
    const auto factor = [](uint32_t f) { return static_cast<uint16_t>(f); };
    bilinearRunsAvx2(runs, {fixedPoint(sm.fxPerX), fixedPoint(sm.fyPerX)}, sm.src,
                     {factor(sh.tint.r), factor(sh.tint.g), factor(sh.tint.b), factor(sh.tint.a)});
}

// Any quad, row by row: each row's span of pixels whose centres lie inside, then the quick
// path for it or the general one.
void drawRows(const DrawCommand& cmd, const QuadInverse& inv, const PixelRect& box,
              const Sampling& sm, const Shading& sh, Texture2D& target) {
    const RowSpans rows{cmd, inv, box, sm};
    if (sh.fast && sm.textured && sm.bilinear &&
        vectorsAllowed(SoftwareRasterizer::Vectors::Avx2)) {
        drawWideRows(rows, sh, target);
        return;
    }
#if defined(__SSE2__)
    __m128i tint = tintLanes(sh.tint);
    bool plainTint = sh.tint.r == 256 && sh.tint.g == 256 && sh.tint.b == 256 && sh.tint.a == 256;
#endif
    Span span;
    double fx, fy;
    for (int y = box.y0; y < box.y1; ++y) {
        if (!rows.at(y, span, fx, fy)) {
            continue;
        }
        uint32_t* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
        if (sh.fast && !sm.textured) {
            solidSpan(row, span, sh.solid);
            continue;
        }
#if defined(__SSE2__)
        if (sh.fast) {
            fastSpan(row, span, fx, fy, sm, tint, plainTint);
            continue;
        }
#endif
        sh.general(row, span, sm.src, cmd, fx, fy, sm.fxPerX, sm.fyPerX, inv.dsdx, sh.tint,
                   sh.effect);
    }
}

void drawQuad(const DrawCommand& cmd, Texture2D& target) {
    std::optional<QuadInverse> inv = inverseOf(cmd);
    if (!inv) {
        return;
    }
    PixelRect box = coverBox(cmd, target);
    if (box.empty()) {
        return;
    }
    Sampling sm = samplingOf(cmd, *inv);
    Shading sh = shadingOf(cmd, sm);
#if defined(__SSE2__)
    bool upright = cmd.edgeS.y == 0 && cmd.edgeT.x == 0;
    if (sh.fast && sm.textured && upright &&
        (!sm.bilinear || (sm.src.maxX > sm.src.minX && sm.src.maxY > sm.src.minY))) {
        drawUpright(cmd, box, sm, sh, target);
        return;
    }
#endif
    drawRows(cmd, *inv, box, sm, sh, target);
}
}  // namespace

void SoftwareRasterizer::execute(const DrawCommand& command, Texture2D& target) {
    if (command.kind == DrawCommand::Kind::Clear) {
        clearRect(command, target);
    } else {
        drawQuad(command, target);
    }
}

void SoftwareRasterizer::limitVectors(Vectors widest) {
    widestVectors.store(widest, std::memory_order_relaxed);
}

void SoftwareRasterizer::draw(const DrawList& list, Texture2D& target) {
    for (const auto& cmd : list.commands) {
        execute(cmd, target);
    }
}

}  // namespace engine::render
