/*
 * Changes a renderer's sorting layer by name, skipping the write when it already matches, which
 * suits calls made every frame.
 */
#include "src/visual/SortingLayerFix.h"

#include "engine/render/Renderer.h"

namespace NuvUtils::Visual {

void applySortingLayer(engine::Renderer* renderer, const std::string& layer) {
    if (renderer && !layer.empty() && renderer->sortingLayerName() != layer) {
        renderer->sortingLayerName(layer);
    }
}

}  // namespace NuvUtils::Visual
