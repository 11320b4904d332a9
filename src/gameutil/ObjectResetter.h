#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::GameUtil {

// Remembers an object's place, size, turn and (optionally) colour when it wakes, and puts them
// back on request, so a game can return a dragged or animated piece to where it started.
class ObjectResetter : public engine::Component {
  public:
    void Awake() override { GetOriginal(); }

    // Remembers the current world position, local scale and world rotation, and with
    // ResetColor the sprite's colour. With ResetColor an object without a SpriteRenderer
    // throws std::runtime_error.
    void GetOriginal();
    // Puts back what GetOriginal remembered.
    void DoReset();

    // Whether the colour is remembered and restored too (scene field).
    bool ResetColor = false;
    engine::Vector3 originalPosition;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 originalRotation;
    engine::Color originalColor;
    // The object's sprite renderer (with ResetColor).
    engine::Ref<engine::SpriteRenderer> sRenderer;
};

}  // namespace NuvUtils::GameUtil
