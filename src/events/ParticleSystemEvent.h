#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace NuvUtils::Events {

// Reports once when the particle effect on its object has finished, or when a set lifetime
// is over. Games spawn reward effects with one and continue when it reports.
//
// Per run of the effect: armed while the effect plays, reported once when it has died out
// (or its time is up), then quiet until the effect is played again.
class ParticleSystemEvent : public engine::Component {
  public:
    // A listener of ParticleSystemDone.
    using ParticlySystemDoneDelegate = std::function<void(ParticleSystemEvent* target)>;

    ParticleSystemEvent() = default;
    ParticleSystemEvent(const ParticleSystemEvent&) = default;

    // The effect has finished.
    engine::Event<ParticleSystemEvent*> ParticleSystemDone;
    // Seconds after which the effect is stopped and reported; -1: until it dies out.
    float maxLifeTime = -1;
    // Game time at which the timed run started (0: not started).
    float startTime = 0;
    // The end of the current run has been reported.
    bool dispatchedDone = false;

    // The particle system on this object, looked up again whenever the stored one is gone.
    engine::ParticleSystem* attachedParticleSystem();
    // Drops every listener of ParticleSystemDone and arms the report again.
    virtual void ResetEvent();

    void Awake() override;
    void Update() override;

  protected:
    // Whether a system that does not play by itself disarms the report at creation.
    virtual bool disarmsUnplayedSystem() const { return true; }

  private:
    // Raises ParticleSystemDone; false when a listener destroyed this component.
    bool reportDone();

    engine::Ref<engine::ParticleSystem> pSystem;
};

}  // namespace NuvUtils::Events
