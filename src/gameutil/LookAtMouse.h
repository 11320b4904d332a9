#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::GameUtil {

// Turns its object in the 2D plane so that its up direction points at the point being touched
// (or at a point or object given), optionally within an angle range, and can pause for a while.
class LookAtMouse : public engine::Component {
  public:
    // Follows the first touch that began or moved this frame, while AutoLook is set.
    void Update() override;

    // Turns towards a world point; nothing while sleeping.
    void LookAtCoord(engine::Vector3 targetCoord);
    // Turns towards an object's position.
    void LookAtObject(const engine::GameObject& obj);
    // Pauses turning for `seconds` (from the end of this frame).
    void Sleep(float seconds);
    // Ends a pause at once.
    void WakeUp();
    // The pause: waits for the end of the frame, sleeps `seconds`, then wakes.
    engine::Routine doSleep(float seconds);
    bool IsSleeping() const { return isSleeping; }

    // Follow touches by itself.
    bool AutoLook = true;
    // Limit the angle to minAngle ... maxAngle, in degrees (scene fields).
    bool clamp = false;
    float minAngle = 0;
    float maxAngle = 0;
    // The pause in progress, if any.
    engine::Coroutine sleepRoutine;

  private:
    bool isSleeping = false;
};

}  // namespace NuvUtils::GameUtil
