#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/data/net/StepRoutine.h"

namespace NuvUtils::Data {

// Gives plain objects (the service client, the download tool's monitor) a routine that
// advances once per frame: the helper puts itself on a scene object, runs the routine there and
// removes the object when the routine ends, by the rule the caller chose.
class StandaloneRoutineHelper : public engine::Component {
  public:
    // What happens to the runner's object once the routine has ended or failed.
    enum class DestroyMode : int32_t {
        NONE = 0,       // the object stays
        DELAYED = 1,    // destroyed at the end of the current frame
        IMMIDIATE = 2,  // destroyed at once
    };

    // Runs `routine` on a new empty object named `name` in the active scene. The first step
    // runs before this returns.
    static engine::Coroutine StartRoutine(StepRoutine routine, const std::string& name,
                                          DestroyMode destroyMode, bool persistTroughSceneLoad);
    // Runs `routine` on a helper added to `target`; with `persistTroughSceneLoad` the target is
    // kept across scene loads first.
    static engine::Coroutine StartRoutine(StepRoutine routine, engine::GameObject& target,
                                          DestroyMode destroyMode, bool persistTroughSceneLoad);

    // Runs `routine` on this helper.
    engine::Coroutine InternalStart(StepRoutine routine, DestroyMode destroyMode);
    // Removes this helper's object as `destroyMode` says.
    void DoDestroy(DestroyMode destroyMode);

  private:
    // Advances the wrapped routine exactly one step per frame, whatever wait it offers.
    engine::Routine HelperRoutine(StepRoutine routine, DestroyMode destroyMode);
};

}  // namespace NuvUtils::Data
