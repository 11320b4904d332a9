#pragma once

#include <string>

namespace engine {
class Renderer;
}

namespace NuvUtils::Visual {

// Moves `renderer` to the sorting layer `layer` when the name is not empty and differs from
// the renderer's layer. A missing renderer is left alone.
void applySortingLayer(engine::Renderer* renderer, const std::string& layer);

}  // namespace NuvUtils::Visual
