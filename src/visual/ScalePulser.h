#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace NuvUtils::Visual {

// Makes its object pulse: the local scale grows by an amount and shrinks back, cycle after
// cycle, until told to stop.
class ScalePulser : public engine::Component {
  public:
    // Seconds of one grow-and-shrink cycle when none is given.
    float defaultDuration = 1;
    // Growth of the local scale when none is given.
    engine::Vector3 defaultScaleAmount{0.1f, 0.1f, 0};
    // The local scale when the component woke; the pulse returns to it.
    engine::Vector3 oldScale;
    // Pulsing is on; checked at the start of each cycle.
    bool isShaking = false;
    // The scale tween running now.
    engine::Tween pulsating;

    // Starts pulsing: each cycle grows by `scaleAmount` over half of `duration` and shrinks
    // back over the other half.
    void startPulsating(engine::Vector3 scaleAmount, float duration);
    void startPulsating() { startPulsating(defaultScaleAmount, defaultDuration); }
    // Stops pulsing and puts the scale back. A cycle in its growing half still runs its
    // shrinking half, back to oldScale.
    void endPulsating();

    void Awake() override;

  private:
    engine::Routine pulse(engine::Vector3 scaleAmount, float duration);
};

}  // namespace NuvUtils::Visual
