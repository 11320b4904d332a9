#include "src/visual/ParticleSystemCleaner.h"

#include "engine/core/GameObject.h"

namespace NuvUtils::Visual {

void ParticleSystemCleaner::Awake() {
    ParticleSystemEvent::Awake();
    // First listener: those a game adds later still run before the object goes.
    subscribe();
}

void ParticleSystemCleaner::ResetEvent() {
    ParticleSystemEvent::ResetEvent();
    subscribe();
}

void ParticleSystemCleaner::subscribe() {
    ParticleSystemDone.add(this, &ParticleSystemCleaner::removeObject);
}

void ParticleSystemCleaner::removeObject(Events::ParticleSystemEvent*) {
    StartCoroutine(destroyAtEndOfFrame());
}

engine::Routine ParticleSystemCleaner::destroyAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    engine::Destroy(&gameObject());
}

}  // namespace NuvUtils::Visual
