#pragma once

#include "engine/render/DrawList.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

// Draws a frame's commands into a texture in memory: the off-screen backend and screenshots.
// Needs no display. Pixels are sampled at their centres; a quad covers the pixels whose centres
// lie inside it (edges shared by two quads are drawn once).
class SoftwareRasterizer {
  public:
    // Executes every command of `list` on `target` (normally of the list's size; anything outside
    // the target is cut off).
    static void draw(const DrawList& list, Texture2D& target);
    // Executes one command.
    static void execute(const DrawCommand& command, Texture2D& target);

    // The widest vector instructions the quick paths may use: the processor's widest by
    // default. Tests and benchmarks lower it to run the narrower paths (and, with None, the
    // plain per-pixel one) on the same machine; the pictures agree.
    enum class Vectors { None, Sse2, Avx2 };
    static void limitVectors(Vectors widest);
};

}  // namespace engine::render
