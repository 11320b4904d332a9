/*
 * Takes a snapshot of the transform, and of the sprite colour when ResetColor is set, and writes
 * it back in DoReset. Calling GetOriginal again makes the state at that moment the one restored.
 */
#include "src/gameutil/ObjectResetter.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::GameUtil {

void ObjectResetter::GetOriginal() {
    engine::Transform& t = transform();
    originalPosition = t.position();
    originalScale = t.localScale();
    originalRotation = t.eulerAngles();
    if (ResetColor) {
        sRenderer = GetComponent<engine::SpriteRenderer>();
        if (!sRenderer) {
            throw std::runtime_error("ObjectResetter on " + name() +
                                     " needs a SpriteRenderer to reset the colour");
        }
        originalColor = sRenderer->color;
    }
}

void ObjectResetter::DoReset() {
    engine::Transform& t = transform();
    t.position(originalPosition);
    t.localScale(originalScale);
    t.eulerAngles(originalRotation);
    // GetOriginal looks the renderer up only with ResetColor set, so the pointer is tested as well
    // in case the flag was switched on later.
    if (ResetColor && sRenderer) {
        sRenderer->color = originalColor;
    }
}

}  // namespace NuvUtils::GameUtil
