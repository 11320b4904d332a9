#pragma once

#include "engine/core/Routine.h"
#include "src/events/ParticleSystemEvent.h"

namespace NuvUtils::Visual {

// A particle effect that removes its own object once it has finished, so that a game can
// spawn it and forget it. The object goes at the end of the frame in which the effect
// reported done, so every listener of ParticleSystemDone may still use it in that frame.
class ParticleSystemCleaner : public Events::ParticleSystemEvent {
  public:
    ParticleSystemCleaner() = default;
    ParticleSystemCleaner(const ParticleSystemCleaner&) = default;

    // Drops every listener and re-arms the report, but keeps the self-removal, so that a
    // re-used effect still removes itself.
    void ResetEvent() override;

    void Awake() override;

  protected:
    // An effect that does not play by itself is reported (and removed) too.
    bool disarmsUnplayedSystem() const override { return false; }

  private:
    void subscribe();
    void removeObject(Events::ParticleSystemEvent* target);
    engine::Routine destroyAtEndOfFrame();
};

}  // namespace NuvUtils::Visual
