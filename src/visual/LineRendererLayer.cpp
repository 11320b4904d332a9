/*
 * Reapplies the sorting layer on each Update, so a changed name takes effect while running.
 */
#include "src/visual/LineRendererLayer.h"

#include "engine/render/LineRenderer.h"
#include "src/visual/SortingLayerFix.h"

namespace NuvUtils::Visual {

void LineRendererLayer::Update() {
    applySortingLayer(GetComponent<engine::LineRenderer>(), sortingLayer);
}

}  // namespace NuvUtils::Visual
