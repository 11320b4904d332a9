#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::GameUtil {

// Makes a sprite blink between two colours while `blink` is on: the caret of a number entry,
// or any sprite that should draw attention.
class Blinker : public engine::Component {
  public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Normal colour.
    engine::Color fullColor = engine::Color::white();
    // The other colour of the blink.
    engine::Color blinkColor{1, 1, 1, 0.8f};
    // Seconds between colour changes.
    float blinkDuration = 0.3f;
    // Blinking is on.
    bool blink = false;
    // When not blinking, make the sprite transparent.
    bool hideAfterDisplay = false;
    // The sprite to colour; the object's own when not set.
    engine::Ref<engine::SpriteRenderer> blinkerRenderer;
    // The blink routine keeps running.
    bool blinkerActive = true;
    // The routine must be (re)started when the component becomes active.
    bool needsReactivation = true;

  private:
    void takeOwnRenderer();
    engine::Routine blinkRoutine();

    engine::Coroutine running;
};

}  // namespace NuvUtils::GameUtil
