/*
 * Runs particle effects in simulated time and checks when, and how often, the end of a run is
 * reported. An effect reports when its particles have died out or when its maximum life time is
 * over, then stays quiet until it is played again or re-armed. The component's done flag and start
 * time carry this state from frame to frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "src/events/ParticleSystemEvent.h"

using namespace NuvUtils::Events;
using engine::GameObject;
using engine::ParticleSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An effect that emits for 1 s and whose particles live 0.5 s, so a run lasts 1.5 s. Every
// report is written down with the game time it came at.
class ParticleDone : public ::testing::Test {
  protected:
    ParticleSystemEvent& effect(bool playOnAwake, bool loop = false, float maxLifeTime = -1) {
        GameObject& go = GameObject::Create("fx");
        // The object stays inactive while it is set up, so playing on awake starts with the final
        // settings and with the listener already in place.
        go.SetActive(false);
        system = &go.AddComponent<ParticleSystem>();
        system->duration = 1;
        system->loop = loop;
        system->playOnAwake = playOnAwake;
        system->startLifetime = {0.5f, 0.5f};
        system->rateOverTime = 20;
        auto& events = go.AddComponent<ParticleSystemEvent>();
        events.maxLifeTime = maxLifeTime;
        listen(events, reports);
        go.SetActive(true);
        return events;
    }

    // The list is held by reference and has to outlive the effect's listeners.
    void listen(ParticleSystemEvent& events, std::vector<float>& into) {
        events.ParticleSystemDone.add([&into, &events](ParticleSystemEvent* target) {
            EXPECT_EQ(target, &events);
            into.push_back(engine::Time::time());
        });
    }

    engine::testing::Harness h;
    ParticleSystem* system = nullptr;
    std::vector<float> reports;
};

TEST_F(ParticleDone, RunReportsOnceInTheFirstFrameAfterItDiedOut) {
    effect(true);
    float diedAt = -1;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        bool aliveBefore = system->IsAlive();
        h.step();
        if (aliveBefore && !system->IsAlive()) {
            diedAt = engine::Time::time();
        }
    }
    EXPECT_NEAR(diedAt, 1.5f, 0.05f);
    // An exact match is right here: the report and diedAt read the same clock in the same frame.
    // Over 5 s of frames it comes once.
    EXPECT_THAT(reports, ElementsAre(diedAt));
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleDone, EffectPlacedWithoutPlayingReportsOnlyAfterItWasPlayed) {
    ParticleSystemEvent& events = effect(false);
    // An effect that is not playing counts as already reported. Otherwise its lack of particles
    // would look like a finished run.
    EXPECT_TRUE(events.dispatchedDone);
    h.runFor(3);
    EXPECT_THAT(reports, IsEmpty());

    system->Play();
    float playedAt = engine::Time::time();
    h.runFor(4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0] - playedAt, 1.5f, 0.05f);

    // Played again: a new run, reported again.
    system->Play();
    h.runFor(4);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ParticleDone, PausedEffectNeverReports) {
    effect(true);
    h.runFor(0.3f);
    // Paused at 0.3 s of a 1.5 s run. The following 5 s would be more than enough to finish it, so
    // a pause must not count as the end.
    system->Pause();
    h.runFor(5);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ParticleDone, TimedEffectIsStoppedAndReportedOnceWhileItsParticlesFade) {
    // A looping effect does not end by itself, so the limit of 1 s is what ends this one.
    ParticleSystemEvent& events = effect(true, /*loop*/ true, /*maxLifeTime*/ 1);
    float startedAt = engine::Time::time();
    h.step();
    EXPECT_NEAR(events.startTime, startedAt + 1.0f / 60, 1e-4f);
    h.runFor(3);
    ASSERT_EQ(reports.size(), 1u);
    // The clock starts in the first frame, so the report is due 1 s after that, before the last
    // particles have lived their 0.5 s.
    EXPECT_NEAR(reports[0], startedAt + 1.0f / 60 + 1, 0.02f);
    EXPECT_TRUE(system->isStopped());
    // Cleared so that playing again measures a new run from its own start.
    EXPECT_EQ(events.startTime, 0);

    system->Play();
    h.runFor(3);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ParticleDone, ResetEventReArmsAFinishedEffectForTheNewListenersOnly) {
    ParticleSystemEvent& events = effect(true);
    h.runFor(2);
    ASSERT_EQ(reports.size(), 1u);

    std::vector<float> later;
    // This has to come before listen(), because it drops the listeners present at the time. The
    // effect is already dead, so the next frame reports to the new one.
    events.ResetEvent();
    listen(events, later);
    EXPECT_FALSE(events.dispatchedDone);
    h.step();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_THAT(later, ElementsAre(engine::Time::time()));
    h.runFor(1);
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(ParticleDone, ListenerMayRemoveTheEffectAtOnce) {
    ParticleSystemEvent& events = effect(true);
    // The reference turns empty once the object is destroyed, so it can still be tested when
    // events no longer exists.
    engine::Ref<GameObject> go = &events.gameObject();
    events.ParticleSystemDone.add(
        [](ParticleSystemEvent* target) { engine::DestroyImmediate(&target->gameObject()); });
    h.runFor(2);
    // The recording listener was attached first and has noted the report. The sender is destroyed
    // during its own notification, and the remaining frames must run without it.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(go);
}

}  // namespace
