#include "engine/render/BilinearSpans.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define NUV_AVX2_SPANS 1
#endif

namespace engine::render {

#if defined(NUV_AVX2_SPANS)

bool hasAvx2Spans() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

namespace {

// Everything below runs only where hasAvx2Spans() holds. (No lambdas: they would not take the
// functions' target.)
#define NUV_AVX2 __attribute__((target("avx2")))
#define NUV_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Eight pixels are worked in two groups of four, each as 16-bit lanes: group A holds pixels
// 0, 1 (low half) and 4, 5 (high half), group B pixels 2, 3 and 6, 7. That is the order in
// which unpacking eight packed target pixels yields them, so no pixel moves across halves.
struct Constants {
    __m256i zero, full, max8, half, div255;
    __m256i spreadXA, spreadYA, spreadXB, spreadYB, spreadAlpha;
    __m256i lanes, fractions, order;
    __m256i tint;
    // The region, and the steps of the coordinates from lane to lane and from block to block.
    __m256i one, width, minX, maxX, minY, maxY;
    __m256i dxLanes, dyLanes, blockDx, blockDy;
};

NUV_AVX2_INLINE __m256i bytesOf(char a, char b, char c, char d) {
    // A shuffle that repeats the 16-bit word at bytes (a, a + 1) four times, then the one at
    // (c, c + 1) four times, in both halves.
    return _mm256_setr_epi8(a, b, a, b, a, b, a, b, c, d, c, d, c, d, c, d, a, b, a, b, a, b, a, b,
                            c, d, c, d, c, d, c, d);
}

// Steps wrap around like the processor's adds (far-off lanes of a last block are clamped or
// masked off), so no signed overflow can occur in C++.
int32_t times(int32_t step, uint32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(step) * n);
}

NUV_AVX2 Constants sharedConstants() {
    Constants k{};
    k.zero = _mm256_setzero_si256();
    k.full = _mm256_set1_epi16(256);
    k.max8 = _mm256_set1_epi16(255);
    k.half = _mm256_set1_epi16(128);
    k.div255 = _mm256_set1_epi16(257);
    // The per-pixel weights are 32-bit lanes [x fraction, y fraction] in pixel order 0..7.
    k.spreadXA = bytesOf(0, 1, 4, 5);
    k.spreadYA = bytesOf(2, 3, 6, 7);
    k.spreadXB = bytesOf(8, 9, 12, 13);
    k.spreadYB = bytesOf(10, 11, 14, 15);
    k.spreadAlpha = bytesOf(6, 7, 14, 15);
    k.lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    k.fractions = _mm256_set1_epi32(0x00FF00FF);
    k.order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    k.one = _mm256_set1_epi32(1);
    return k;
}

NUV_AVX2_INLINE Constants constantsFor(TexelStep step, const TexelRegion& r, const TintFactors& t) {
    // The fixed values come from memory: known to the compiler, they would be rebuilt in every
    // block (a few instructions each) rather than read as operands.
    static const Constants shared = sharedConstants();
    Constants k = shared;
    k.tint =
        _mm256_setr_epi16(static_cast<short>(t.r), static_cast<short>(t.g), static_cast<short>(t.b),
                          static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g),
                          static_cast<short>(t.b), static_cast<short>(t.a), static_cast<short>(t.r),
                          static_cast<short>(t.g), static_cast<short>(t.b), static_cast<short>(t.a),
                          static_cast<short>(t.r), static_cast<short>(t.g), static_cast<short>(t.b),
                          static_cast<short>(t.a));
    k.width = _mm256_set1_epi32(r.width);
    k.minX = _mm256_set1_epi32(r.minX);
    k.maxX = _mm256_set1_epi32(r.maxX);
    k.minY = _mm256_set1_epi32(r.minY);
    k.maxY = _mm256_set1_epi32(r.maxY);
    k.dxLanes = _mm256_mullo_epi32(_mm256_set1_epi32(step.dx), k.lanes);
    k.dyLanes = _mm256_mullo_epi32(_mm256_set1_epi32(step.dy), k.lanes);
    k.blockDx = _mm256_set1_epi32(times(step.dx, 8));
    k.blockDy = _mm256_set1_epi32(times(step.dy, 8));
    return k;
}

// Where the texture's first row and the one below it start, as values: read through the
// region, they would be reloaded after every store to the target.
struct Texels {
    const uint32_t* top;
    const uint32_t* bottom;
};

// A group's texels: the upper (lower) left and right neighbours of its pixels, each half as
// 32-bit lanes [left of one, left of the next, right of one, right of the next].
struct Quads {
    __m256i topsA, bottomsA, topsB, bottomsB;
};

// Each 64-bit read yields [left, right] of one pixel: the middle two of each four swap places.
NUV_AVX2_INLINE __m256i lefts(__m256i v) {
    return _mm256_shuffle_epi32(v, _MM_SHUFFLE(3, 1, 2, 0));
}

// Inside the region: each pixel's texel pairs are neighbours in memory, one 64-bit read each.
NUV_AVX2_INLINE Quads pairsInside(__m256i x, __m256i y, Texels r, const Constants& k) {
    __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), k.width),
                                     _mm256_srai_epi32(x, 16));
    index = _mm256_permutevar8x32_epi32(index, k.order);
    __m128i a = _mm256_castsi256_si128(index), b = _mm256_extracti128_si256(index, 1);
    const auto* top = reinterpret_cast<const long long*>(r.top);
    const auto* bottom = reinterpret_cast<const long long*>(r.bottom);
    return {lefts(_mm256_i32gather_epi64(top, a, 4)), lefts(_mm256_i32gather_epi64(bottom, a, 4)),
            lefts(_mm256_i32gather_epi64(top, b, 4)), lefts(_mm256_i32gather_epi64(bottom, b, 4))};
}

NUV_AVX2_INLINE __m256i clampTo(__m256i v, __m256i lo, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(v, lo), hi);
}

// Anywhere: the four texels of each pixel clamped to the region one by one, as the scalar
// paths do, then paired like pairsInside's.
NUV_AVX2_INLINE Quads pairsClamped(__m256i x, __m256i y, Texels r, const Constants& k) {
    __m256i ix = _mm256_srai_epi32(x, 16), iy = _mm256_srai_epi32(y, 16);
    __m256i left = clampTo(ix, k.minX, k.maxX);
    __m256i right = clampTo(_mm256_add_epi32(ix, k.one), k.minX, k.maxX);
    __m256i up = _mm256_mullo_epi32(clampTo(iy, k.minY, k.maxY), k.width);
    __m256i down =
        _mm256_mullo_epi32(clampTo(_mm256_add_epi32(iy, k.one), k.minY, k.maxY), k.width);
    const auto* texels = reinterpret_cast<const int*>(r.top);
    __m256i tl = _mm256_i32gather_epi32(texels, _mm256_add_epi32(up, left), 4);
    __m256i tr = _mm256_i32gather_epi32(texels, _mm256_add_epi32(up, right), 4);
    __m256i bl = _mm256_i32gather_epi32(texels, _mm256_add_epi32(down, left), 4);
    __m256i br = _mm256_i32gather_epi32(texels, _mm256_add_epi32(down, right), 4);
    return {_mm256_unpacklo_epi64(tl, tr), _mm256_unpacklo_epi64(bl, br),
            _mm256_unpackhi_epi64(tl, tr), _mm256_unpackhi_epi64(bl, br)};
}

// (a * (256 - w) + b * w) >> 8 in 16-bit lanes: every sum fits, as texels are 8-bit.
NUV_AVX2_INLINE __m256i lerp(__m256i a, __m256i b, __m256i w, __m256i iw) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w)),
                             8);
}

// Four pixels' texel pairs interpolated across: 16-bit colours in group order.
NUV_AVX2_INLINE __m256i across(__m256i pairs, __m256i w, __m256i iw, const Constants& k) {
    return lerp(_mm256_unpacklo_epi8(pairs, k.zero), _mm256_unpackhi_epi8(pairs, k.zero), w, iw);
}

template <bool Tinted>
NUV_AVX2_INLINE __m256i filter(__m256i tops, __m256i bottoms, __m256i weights, __m256i spreadX,
                               __m256i spreadY, const Constants& k) {
    __m256i wx = _mm256_shuffle_epi8(weights, spreadX), wy = _mm256_shuffle_epi8(weights, spreadY);
    __m256i iwx = _mm256_sub_epi16(k.full, wx);
    __m256i c = lerp(across(tops, wx, iwx, k), across(bottoms, wx, iwx, k), wy,
                     _mm256_sub_epi16(k.full, wy));
    if constexpr (Tinted) {
        c = _mm256_srli_epi16(_mm256_mullo_epi16(c, k.tint), 8);
    }
    return c;
}

// The target pixels of a group under colours c: d * (255 - alpha) / 255, rounded to nearest
// ((v + 128) * 257 >> 16 is exactly the rounded quotient for these v).
NUV_AVX2_INLINE __m256i over(__m256i c, __m256i d, const Constants& k) {
    __m256i alpha = _mm256_shuffle_epi8(c, k.spreadAlpha);
    d = _mm256_mullo_epi16(d, _mm256_sub_epi16(k.max8, alpha));
    d = _mm256_mulhi_epu16(_mm256_add_epi16(d, k.half), k.div255);
    return _mm256_add_epi16(c, d);
}

// Eight pixels; `Masked`: only the lanes of `mask` are read and written. Without branches on
// the pixels: a sprite's rows run from clear through soft to opaque texels and back, and the
// mispredicted tests cost more than the blending they would save (clear and opaque pixels blend
// to their exact values).
template <bool Tinted, bool Inside, bool Masked>
NUV_AVX2_INLINE void block(uint32_t* dst, __m256i x, __m256i y, __m256i mask, Texels r,
                           const Constants& k) {
    Quads q = Inside ? pairsInside(x, y, r, k) : pairsClamped(x, y, r, k);
    // 32-bit lanes [x fraction, y fraction], 8 bits each, in pixel order.
    __m256i weights = _mm256_and_si256(
        _mm256_blend_epi16(_mm256_srli_epi32(x, 8), _mm256_slli_epi32(y, 8), 0xAA), k.fractions);
    __m256i a = filter<Tinted>(q.topsA, q.bottomsA, weights, k.spreadXA, k.spreadYA, k);
    __m256i b = filter<Tinted>(q.topsB, q.bottomsB, weights, k.spreadXB, k.spreadYB, k);
    auto* out = reinterpret_cast<__m256i*>(dst);
    __m256i d = Masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), mask)
                       : _mm256_loadu_si256(out);
    __m256i packed = _mm256_packus_epi16(over(a, _mm256_unpacklo_epi8(d, k.zero), k),
                                         over(b, _mm256_unpackhi_epi8(d, k.zero), k));
    if constexpr (Masked) {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), mask, packed);
    } else {
        _mm256_storeu_si256(out, packed);
    }
}

// One run: clamped blocks up to the inside pixels, unclamped blocks over them, clamped blocks
// after them, and the last few pixels masked.
template <bool Tinted>
NUV_AVX2_INLINE void walk(const TexelRun& run, Texels r, const Constants& k) {
    __m256i x = _mm256_add_epi32(_mm256_set1_epi32(run.x), k.dxLanes);
    __m256i y = _mm256_add_epi32(_mm256_set1_epi32(run.y), k.dyLanes);
    uint32_t* dst = run.row;
    int at = 0;
    for (; at < run.insideFrom && at + 8 <= run.count; at += 8, dst += 8) {
        block<Tinted, false, false>(dst, x, y, k.zero, r, k);
        x = _mm256_add_epi32(x, k.blockDx);
        y = _mm256_add_epi32(y, k.blockDy);
    }
    for (; at + 8 <= run.insideTo; at += 8, dst += 8) {
        block<Tinted, true, false>(dst, x, y, k.zero, r, k);
        x = _mm256_add_epi32(x, k.blockDx);
        y = _mm256_add_epi32(y, k.blockDy);
    }
    for (; at + 8 <= run.count; at += 8, dst += 8) {
        block<Tinted, false, false>(dst, x, y, k.zero, r, k);
        x = _mm256_add_epi32(x, k.blockDx);
        y = _mm256_add_epi32(y, k.blockDy);
    }
    if (at < run.count) {
        __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(run.count - at), k.lanes);
        block<Tinted, false, true>(dst, x, y, mask, r, k);
    }
}

// Target rows lie a frame's width apart, so the processor's own prefetching rarely has them
// in cache when a run starts: each run asks for a later run's pixels before it works.
constexpr size_t kAhead = 2;

NUV_AVX2_INLINE void prefetchRow(const TexelRun& run) {
    const char* at = reinterpret_cast<const char*>(run.row);
    const char* end = reinterpret_cast<const char*>(run.row + run.count);
    for (; at < end; at += 64) {
        _mm_prefetch(at, _MM_HINT_T0);
    }
    _mm_prefetch(end - 1, _MM_HINT_T0);
}

template <bool Tinted>
NUV_AVX2 void walkRuns(std::span<const TexelRun> runs, TexelStep step, const TexelRegion& r,
                       const TintFactors& t) {
    const Constants k = constantsFor(step, r, t);
    const Texels texels{r.texels, r.texels + r.width};
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i + kAhead < runs.size()) {
            prefetchRow(runs[i + kAhead]);
        }
        walk<Tinted>(runs[i], texels, k);
    }
}

}  // namespace

void bilinearRunsAvx2(std::span<const TexelRun> runs, TexelStep step, const TexelRegion& region,
                      const TintFactors& tint) {
    if (tint.plain()) {
        walkRuns<false>(runs, step, region, tint);
    } else {
        walkRuns<true>(runs, step, region, tint);
    }
}

#else

bool hasAvx2Spans() {
    return false;
}

void bilinearRunsAvx2(std::span<const TexelRun>, TexelStep, const TexelRegion&,
                      const TintFactors&) {}

#endif

}  // namespace engine::render
