#include "src/events/ParticleSystemEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace NuvUtils::Events {

engine::ParticleSystem* ParticleSystemEvent::attachedParticleSystem() {
    if (!pSystem) {
        pSystem = GetComponent<engine::ParticleSystem>();
    }
    return pSystem.get();
}

void ParticleSystemEvent::ResetEvent() {
    ParticleSystemDone.clear();
    dispatchedDone = false;
}

void ParticleSystemEvent::Awake() {
    // Nothing is reported before the effect has been played.
    engine::ParticleSystem* system = attachedParticleSystem();
    if (disarmsUnplayedSystem() && (!system || !system->playOnAwake)) {
        dispatchedDone = true;
    }
}

bool ParticleSystemEvent::reportDone() {
    engine::Ref<ParticleSystemEvent> self = this;
    ParticleSystemDone.invoke(this);
    return static_cast<bool>(self);  // a listener may have destroyed this component
}

void ParticleSystemEvent::Update() {
    engine::ParticleSystem* system = attachedParticleSystem();
    if (!system) {
        return;
    }
    // Only a playing (or paused) effect starts a new run. A stopped one whose last particles
    // are still fading belongs to the run already reported.
    if (system->IsAlive() && !system->isStopped()) {
        dispatchedDone = false;
    }
    if (maxLifeTime != -1) {
        float now = engine::Time::time();
        if (startTime == 0 && !system->isStopped()) {
            startTime = now;
        }
        if (now - startTime >= maxLifeTime) {
            if (!dispatchedDone) {
                if (!reportDone()) {
                    return;
                }
                dispatchedDone = true;
            }
            startTime = 0;
            // A listener may have destroyed the system.
            if (engine::ParticleSystem* s = attachedParticleSystem()) {
                s->Stop();
            }
        }
        return;
    }
    if (!system->IsAlive() && !system->isPaused() && !dispatchedDone) {
        if (!reportDone()) {
            return;
        }
        if (engine::ParticleSystem* s = attachedParticleSystem()) {
            s->Stop();
        }
        dispatchedDone = true;
    }
}

}  // namespace NuvUtils::Events
