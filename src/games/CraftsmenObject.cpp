/*
 * Swaps the sprite on its own object's renderer; without a renderer or coloured sprite, nothing
 * changes.
 */
#include "src/games/CraftsmenObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::Games {

void CraftsmenObject::SetColored() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && _coloredSprite) {
        renderer->sprite = _coloredSprite;
    }
}

}  // namespace NuvUtils::Games
