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
    // After DoDestroy this helper may be gone: nothing below it touches the helper again.
    for (;;) {
        bool goesOn = false;
        try {
            goesOn = routine.MoveNext();
        } catch (...) {
            DoDestroy(destroyMode);
            throw;
        }
        if (!goesOn) {
            break;
        }
        co_await engine::NextFrame{};
    }
    DoDestroy(destroyMode);
}

}  // namespace NuvUtils::Data
