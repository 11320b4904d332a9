/*
 * Colours a whole object tree, starting at the object of the given renderer.
 */
#include "src/visual/SpriteRendererExtension.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::Visual {

void SpriteRendererExtension::SetColorWithChildren(engine::SpriteRenderer& sRenderer,
                                                   engine::Color c) {
    for (engine::SpriteRenderer* r :
         sRenderer.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Replaces the full colour, alpha included, so differing transparencies among the children
        // are lost.
        r->color = c;
    }
}

}  // namespace NuvUtils::Visual
