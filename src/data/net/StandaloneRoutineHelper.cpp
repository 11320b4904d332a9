#include "src/data/net/StandaloneRoutineHelper.h"

#include "engine/core/GameObject.h"

namespace NuvUtils::Data {

engine::Coroutine StandaloneRoutineHelper::StartRoutine(StepRoutine routine,
                                                        const std::string& name,
                                                        DestroyMode destroyMode,
                                                        bool persistTroughSceneLoad) {
    engine::GameObject& target = engine::GameObject::Create(name);
    return StartRoutine(std::move(routine), target, destroyMode, persistTroughSceneLoad);
}

engine::Coroutine StandaloneRoutineHelper::StartRoutine(StepRoutine routine,
                                                        engine::GameObject& target,
                                                        DestroyMode destroyMode,
                                                        bool persistTroughSceneLoad) {
    if (persistTroughSceneLoad) {
        engine::DontDestroyOnLoad(target);
    }
    auto& helper = target.AddComponent<StandaloneRoutineHelper>();
    return helper.InternalStart(std::move(routine), destroyMode);
}

engine::Coroutine StandaloneRoutineHelper::InternalStart(StepRoutine routine,
                                                         DestroyMode destroyMode) {
    return StartCoroutine(HelperRoutine(std::move(routine), destroyMode));
}

void StandaloneRoutineHelper::DoDestroy(DestroyMode destroyMode) {
    switch (destroyMode) {
        case DestroyMode::IMMIDIATE:
            engine::DestroyImmediate(&gameObject());
            break;
        case DestroyMode::DELAYED:
            engine::Destroy(&gameObject());
            break;
        case DestroyMode::NONE:
            break;
    }
}

engine::Routine StandaloneRoutineHelper::HelperRoutine(StepRoutine routine,
                                                       DestroyMode destroyMode) {
    // A step may remove this helper itself (its owner dropped the work, or the scene went), and
    // after DoDestroy the helper may be gone: the handle tells, and nothing touches it after.
    engine::Ref<StandaloneRoutineHelper> self(this);
    for (;;) {
        bool goesOn = false;
        try {
            goesOn = routine.MoveNext();
        } catch (...) {
            if (self) {
                DoDestroy(destroyMode);
            }
            throw;
        }
        if (!goesOn || !self) {
            break;
        }
        co_await engine::NextFrame{};
    }
    if (self) {
        DoDestroy(destroyMode);
    }
}

}  // namespace NuvUtils::Data
