#pragma once

#include <cstdint>
#include <span>

// The inner loop of the software rasterizer for turned and scaled quads: the runs of bilinear
// samples along a quad's rows, tinted and blended eight pixels a step with AVX2. Internal to the
// rasterizer (SoftwareRasterizer.cpp); kept apart because it is built for another instruction
// set than the rest of the engine.
namespace engine::render {

// The texels a quad samples: a region of a premultiplied texture that no sample leaves (its
// bilinear neighbours are clamped to it). Columns minX..maxX and rows minY..maxY, counted from
// the top, all inclusive.
struct TexelRegion {
    const uint32_t* texels = nullptr;
    int width = 0;  // texels per texture row
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// One target row's run of a quad: `count` pixels from `row`, the texel coordinates of the first
// pixel's sample (16.16 fixed point, bilinear samples centred on texels), and the pixels
// [insideFrom, insideTo) whose samples and their right and lower neighbours all lie in the
// region (the caller proves it; they are then read in pairs of neighbouring texels).
struct TexelRun {
    uint32_t* row = nullptr;
    int count = 0;
    int32_t x = 0, y = 0;
    int insideFrom = 0, insideTo = 0;
};

// The step of the texel coordinates from one pixel of a run to the next (16.16).
struct TexelStep {
    int32_t dx = 0, dy = 0;
};

// The quad's colour as factors 0..256 of red, green, blue and alpha (premultiplied).
struct TintFactors {
    uint16_t r = 256, g = 256, b = 256, a = 256;
    bool plain() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

// Whether this processor runs bilinearSpanAvx2 (checked once).
bool hasAvx2Spans();

// Filters, tints and blends each run over its row ("over" with premultiplied alpha), eight
// pixels a step. The arithmetic is the rasterizer's: 8-bit weights, horizontal then vertical
// interpolation, each rounded down, and the blend rounded to nearest.
void bilinearRunsAvx2(std::span<const TexelRun> runs, TexelStep step, const TexelRegion& region,
                      const TintFactors& tint);

}  // namespace engine::render
