#pragma once

#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace NuvUtils::Visual {

// Operations on sprite renderers.
class SpriteRendererExtension {
  public:
    // Sets `c` on every sprite renderer of the renderer's object and of all its descendants,
    // active or not.
    static void SetColorWithChildren(engine::SpriteRenderer& sRenderer, engine::Color c);
};

}  // namespace NuvUtils::Visual
