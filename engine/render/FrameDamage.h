#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::render {

// A frame as it was drawn: its list and the version each command's texture had then (textures
// change in place, so the list alone does not tell).
struct DrawnFrame {
    DrawList list;
    std::vector<uint64_t> versions;
    static DrawnFrame of(const DrawList& list);
};

// The part of the target that differs between two frames, for backends that keep the last
// frame's pixels and draw again only what changed.
struct FrameDamage {
    // The pixels `after` may draw differently from `before`: empty when the two lists draw the
    // same, the whole target when their sizes differ or `after` does not start by clearing the
    // whole target (then what it draws depends on what was there).
    static PixelRect between(const DrawnFrame& before, const DrawList& after);
    // The target pixels one command can change.
    static PixelRect reach(const DrawCommand& command, int width, int height);
    // Whether two commands draw the same pixels, `a` with its texture at `aVersion` (a texture
    // counts by identity and version).
    static bool same(const DrawCommand& a, uint64_t aVersion, const DrawCommand& b);
    // `list` cut to `area`: drawn over the previous frame it redraws that area alone.
    static DrawList cut(const DrawList& list, const PixelRect& area);
    // The smallest rectangle holding both (an empty one adds nothing).
    static PixelRect merge(const PixelRect& a, const PixelRect& b);
};

}  // namespace engine::render
