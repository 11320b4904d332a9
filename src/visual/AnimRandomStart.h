#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/visual/SpriteAnimation.h"

namespace NuvUtils::Visual {

// Holds the object's animation back for a random whole number of seconds, so that several
// copies of one animation run out of step.
class AnimRandomStart : public engine::Component {
  public:
    // The animation player; the object's own when not set.
    engine::Ref<SpriteAnimation> AnimationControler;
    // Seconds of delay: from MinStartTime up to but excluding MaxStartTime.
    int32_t MinStartTime = 0;
    int32_t MaxStartTime = 0;
    // The delay chosen (-1 until chosen).
    int32_t ActualStartTime = -1;

    void Awake() override;

  private:
    engine::Routine startLater();
};

}  // namespace NuvUtils::Visual
