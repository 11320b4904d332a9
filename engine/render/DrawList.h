#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

// A rectangle of target pixels, rows counted from the top: [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const PixelRect&) const = default;
};

// One drawing step of a frame, in target pixels with rows counted from the top. Everything
// drawn is a parallelogram (origin + s * edgeS + t * edgeT for s, t in [0, 1]) filled from a
// texture region or with a plain colour, cut to a clip rectangle; or a clear of a rectangle.
struct DrawCommand {
    enum class Kind : unsigned char { Clear, Quad };
    Kind kind = Kind::Quad;
    ShaderProgram program = ShaderProgram::Default;
    // The colour runs from `color` at s = 0 to `color2` at s = 1 (lines).
    bool gradient = false;
    // Parameter of the program (the grayscale amount).
    float effect = 0;
    PixelRect clip;
    Vector2 origin, edgeS, edgeT;
    // Texture coordinates (v up) at s, t = 0 and at s, t = 1.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color = Color::white();
    Color color2 = Color::white();
    // Null: the quad is filled with the colour alone.
    std::shared_ptr<const Texture2D> texture;
};

// The drawing steps of one frame for a target of a given size. Both backends execute the same
// list, so a window and an off-screen picture show the same frame.
struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<DrawCommand> commands;
};

}  // namespace engine::render
