#pragma once

#include "engine/render/SpriteRenderer.h"
#include "src/events/GenericMouseEvent.h"

namespace NuvUtils::Events {

// Pointer events of a sprite; listeners receive the object's sprite renderer.
class SpriteMouseEvent : public GenericMouseEvent<engine::SpriteRenderer> {
  public:
    SpriteMouseEvent() = default;
    SpriteMouseEvent(const SpriteMouseEvent&) = default;
};

}  // namespace NuvUtils::Events
