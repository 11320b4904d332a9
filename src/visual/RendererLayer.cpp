/*
 * Applies the sorting layer again every frame, so a name changed while running takes effect.
 */
#include "src/visual/RendererLayer.h"

#include "engine/render/Renderer.h"
#include "src/visual/SortingLayerFix.h"

namespace NuvUtils::Visual {

void RendererLayer::Update() {
    applySortingLayer(GetComponent<engine::Renderer>(), sortingLayer);
}

}  // namespace NuvUtils::Visual
