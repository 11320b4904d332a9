#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace NuvUtils::Games {

// An item variant of the craftsmen game; once chosen right it shows its coloured picture.
class CraftsmenObject : public engine::Component {
  public:
    CraftsmenObject() = default;
    CraftsmenObject(const CraftsmenObject&) = default;

    // Replaces the object's sprite by the coloured one.
    void SetColored();

    std::shared_ptr<engine::Sprite> _coloredSprite;
};

}  // namespace NuvUtils::Games
