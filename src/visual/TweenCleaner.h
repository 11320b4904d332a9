#pragma once

#include "engine/core/Routine.h"
#include "src/events/ArbitraryEvent.h"

namespace NuvUtils::Visual {

// An object that removes itself once its Done event is raised (by the end of the tween or
// animation configured on it calling dispatchEvent()). The object goes at the end of that
// frame, so every listener of Done may still use it.
class TweenCleaner : public Events::ArbitraryEvent {
  public:
    TweenCleaner() = default;
    TweenCleaner(const TweenCleaner&) = default;

    void Awake() override;

  private:
    void removeObject(engine::GameObject* target);
    engine::Routine destroyAtEndOfFrame();
};

}  // namespace NuvUtils::Visual
