/*
 * Follows particle systems through their runs: start, emission, pause, stop, looping, child
 * systems and drawing. A test sets the fields, moves time on with the harness and then reads the
 * state, the particle count and the bounds. A run that has finished emitting still counts as
 * playing until its last particle dies, whereas Stop makes it stopped at once, even with particles
 * left.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using rendertest::near;

namespace {

class Particles : public rendertest::RenderTest {
  protected:
    // A one-second run emitting 20 particles a second that live 0.5 s.
    ParticleSystem& makeSystem(bool playOnAwake = true, bool loop = false,
                               GameObject* parent = nullptr) {
        auto& go = GameObject::Create("fx", parent ? &parent->transform() : nullptr);
        // The object stays inactive while the fields are set, so the run that starts when it is
        // switched on already uses these values.
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.duration = 1;
        ps.loop = loop;
        ps.playOnAwake = playOnAwake;
        ps.startLifetime = {0.5f, 0.5f};
        ps.rateOverTime = 20;
        go.SetActive(true);
        return ps;
    }
};

TEST_F(Particles, RunIsAliveWhileEmittingThenWhileParticlesLiveThenStops) {
    ParticleSystem& ps = makeSystem();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    h.runFor(0.5f);
    // 20 a second for 0.5 s makes about 10 particles, none of them much past its life yet; the
    // bounds leave room for where the frames fall.
    EXPECT_GT(ps.particleCount(), 5);
    EXPECT_LE(ps.particleCount(), 11);
    h.runFor(0.55f);
    // The cycle is over; the last particles are still alive.
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_GT(ps.particleCount(), 0);
    // This brings the run to 1.65 s. A particle born at the end of the one-second cycle dies at
    // about 1.5 s, so none can be left.
    h.runFor(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, WithoutPlayOnAwakeNothingHappensUntilPlay) {
    ParticleSystem& ps = makeSystem(false);
    h.runFor(0.5f);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    h.runFor(0.25f);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(Particles, PauseFreezesParticlesAndTimeAndCountsAsAlive) {
    ParticleSystem& ps = makeSystem();
    h.runFor(0.3f);
    ps.Pause();
    int count = ps.particleCount();
    float t = ps.time();
    Bounds before = ps.bounds();
    // Two seconds is longer than both the cycle and a particle's life, so anything that still
    // moved on would show in the checks below.
    h.runFor(2);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(ps.particleCount(), count);
    EXPECT_EQ(ps.time(), t);
    EXPECT_EQ(ps.bounds().center, before.center);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // Shorter than the 0.3 s before the pause on purpose: a run that began again from zero would
    // reach only 0.2 s and fail the next check.
    h.runFor(0.2f);
    EXPECT_GT(ps.time(), t);
}

TEST_F(Particles, StopLetsParticlesDieOutOrClearsThem) {
    ParticleSystem& ps = makeSystem(true, true);
    h.runFor(0.3f);
    ps.Stop();
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isEmitting());
    int count = ps.particleCount();
    EXPECT_GT(count, 0);
    EXPECT_TRUE(ps.IsAlive());
    h.step();
    EXPECT_LE(ps.particleCount(), count) << "no new particles";
    h.runFor(0.6f);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    h.runFor(0.3f);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, LoopingRunNeverEndsAndBurstsRepeatEachCycle) {
    ParticleSystem& ps = makeSystem(false, true);
    ps.rateOverTime = 0;
    ps.bursts = {{0, 10}};
    ps.startLifetime = {0.2f, 0.2f};
    ps.Play();
    h.step();
    EXPECT_EQ(ps.particleCount(), 10);
    h.runFor(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.IsAlive()) << "still emitting";
    // A little over 1.05 s have now passed, so the second burst, at 1 s, is younger than its life
    // of 0.2 s and all ten particles are still there.
    h.runFor(0.55f);
    EXPECT_EQ(ps.particleCount(), 10) << "second cycle's burst";
    h.runFor(3);
    EXPECT_TRUE(ps.isEmitting());
    // The time counts within the cycle: after about four seconds it is still below the duration of
    // 1.
    EXPECT_LT(ps.time(), 1);
}

TEST_F(Particles, ControlsReachChildSystems) {
    auto& root = GameObject::Create("effect");
    ParticleSystem& parent = root.AddComponent<ParticleSystem>();
    parent.playOnAwake = false;
    parent.loop = false;
    parent.duration = 0.1f;
    parent.startLifetime = {0.1f, 0.1f};
    ParticleSystem& child = makeSystem(false, false, &root);
    child.duration = 2;
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    h.runFor(0.5f);
    // The parent emits for 0.1 s and its particles live 0.1 s, so it is done long before 0.5 s.
    // Only the child, with its duration of 2 s, keeps the default call true.
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop();
    EXPECT_TRUE(child.isStopped());
}

TEST_F(Particles, EmissionIsCappedAndRepeatsForTheSameSeed) {
    ParticleSystem& a = makeSystem(false);
    a.maxParticles = 3;
    // Emit works without Play, and the cap holds for it too.
    a.Emit(10);
    EXPECT_EQ(a.particleCount(), 3);

    ParticleSystem& b = makeSystem(false);
    ParticleSystem& c = makeSystem(false);
    // The seeds must be set before Play. The speed range gives the random numbers something to
    // change, so equal bounds mean that both runs drew the same ones.
    b.randomSeed = c.randomSeed = 7;
    b.startSpeed = c.startSpeed = {1, 4};
    b.Play();
    c.Play();
    h.runFor(0.5f);
    EXPECT_EQ(b.bounds().center, c.bounds().center);
    EXPECT_EQ(b.bounds().size, c.bounds().size);
}

TEST_F(Particles, ParticlesDrawAsTintedDotsInSortingOrder) {
    makeCamera({0, 0, 1, 1});
    auto& under = makeSprite("under", {0, 1, 0, 1}, {3, 0, 0});
    under.sortingOrder = 1;
    ParticleSystem& ps = makeSystem(false);
    ps.startSpeed = {0, 0};
    ps.startSize = {2, 2};
    ps.startColor = {1, 0, 0, 1};
    // With no radius and no speed the particle sits exactly at the system's position, so its
    // pixels can be worked out.
    ps.shapeRadius = 0;
    ps.Emit(1);
    // Made last, so sorting by age would leave green in the middle of the dot.
    auto& over = makeSprite("over", {0, 1, 0, 1}, {0, 0, 0});
    over.transform().localScale({0.25f, 0.25f, 1});
    over.sortingOrder = -1;  // below the dot
    auto frame = render::renderFrame();
    // 18 pixels a unit: the dot's centre is red, its rim fades into the background.
    EXPECT_TRUE(near(frame->GetPixel(160, 90), {1, 0, 0, 1}, 0.02f));
    // A size of 2 is a radius of 1 unit, or 18 pixels, so 16 pixels out is close to the rim.
    Color rim = frame->GetPixel(160 + 16, 90);
    EXPECT_GT(rim.b, 0.5f);
    EXPECT_TRUE(near(frame->GetPixel(160 + 54, 90), {0, 1, 0, 1}));
}

}  // namespace
