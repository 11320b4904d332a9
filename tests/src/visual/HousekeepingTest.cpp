/*
 * Runs self-removing effect objects through simulated frames and checks when they report and when
 * they disappear. Each fixture owns a Harness whose step() advances the game by a frame; the
 * removal tests keep a Ref to the object and step until that Ref turns false. Particle effects
 * report through ParticleSystemDone on their own once they have run out, while a tween object
 * reports when dispatchEvent() is called, here directly or from a tween's completion callback.
 * Both stay alive while their listeners run and go at the end of that frame. The last fixture
 * covers a relay that passes objects, texts or itself on to its listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "src/events/ParticleSystemEvent.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "src/visual/TweenCallbackHelper.h"
#include "src/visual/TweenCleaner.h"

namespace {

using engine::GameObject;
using engine::Ref;
using NuvUtils::Events::ParticleSystemEvent;
using NuvUtils::Visual::ParticleSystemCleaner;
using NuvUtils::Visual::TweenCallbackHelper;
using NuvUtils::Visual::TweenCleaner;

// A short burst: half a second of emission, particles living 0.2 s.
void configureBurst(engine::ParticleSystem& system, bool playOnAwake = true) {
    // The time bounds in the tests rest on these numbers: a particle born at the end of emission,
    // at 0.5 s, dies at about 0.7 s. Without loop = false the effect would not run out by itself.
    system.duration = 0.5f;
    system.loop = false;
    system.playOnAwake = playOnAwake;
    system.startLifetime = {0.2f, 0.2f};
    system.rateOverTime = 20;
}

class ParticleSystemCleanerTest : public ::testing::Test {
  protected:
    // An effect object as a game spawns it: the particle system first, then the cleaner.
    ParticleSystemCleaner& spawn(const std::string& name, bool playOnAwake = true) {
        GameObject& go = GameObject::Create(name);
        // The object stays inactive while its components are added, so the burst settings,
        // playOnAwake among them, are in place before activation starts anything.
        go.SetActive(false);
        configureBurst(go.AddComponent<engine::ParticleSystem>(), playOnAwake);
        auto& cleaner = go.AddComponent<ParticleSystemCleaner>();
        go.SetActive(true);
        return cleaner;
    }
    // Steps until the cleaner's object is gone; returns the frames that took, or -1.
    int framesUntilGone(const Ref<GameObject>& go) {
        // The cap of 600 frames, 10 s at 60 frames a second, turns an object that never goes into
        // a failed check instead of a hang: -1 fails the callers' "greater than 0".
        for (int frame = 1; frame <= 600; ++frame) {
            h.step();
            // A Ref turns false once its object is destroyed, which a raw pointer or reference
            // could not show.
            if (!go) {
                return frame;
            }
        }
        return -1;
    }

    engine::testing::Harness h;
};

TEST_F(ParticleSystemCleanerTest, EveryListenerRunsOnceAndTheObjectGoesAtTheEndOfThatFrame) {
    ParticleSystemCleaner& cleaner = spawn("Stars");
    Ref<GameObject> go = &cleaner.gameObject();
    std::vector<int> calledInFrame;
    std::vector<bool> objectThere;
    for (int listener = 0; listener < 2; ++listener) {
        // Each listener holds its own copy of the Ref but writes to the shared vectors. Two true
        // entries in objectThere mean that the first listener's report did not take the object
        // away from the second.
        cleaner.ParticleSystemDone.add([&, go](ParticleSystemEvent* target) {
            EXPECT_EQ(target, go->GetComponent<ParticleSystemCleaner>());
            calledInFrame.push_back(engine::Time::frameCount());
            objectThere.push_back(static_cast<bool>(go) && go->activeSelf());
        });
    }
    // Stepping stops right after the frame that removed the object, so frameCount() below still
    // names that frame. From here on cleaner refers to a destroyed component and must not be used.
    const int frames = framesUntilGone(go);
    ASSERT_GT(frames, 0);
    ASSERT_EQ(calledInFrame.size(), 2u);
    EXPECT_EQ(objectThere, (std::vector<bool>{true, true}));
    // Reported in the frame at whose end the object went.
    EXPECT_EQ(calledInFrame[0], engine::Time::frameCount());
    EXPECT_EQ(calledInFrame[1], engine::Time::frameCount());
    // The effect had finished: emission (0.5 s), then its last particles (0.2 s).
    EXPECT_GT(engine::Time::time(), 0.5f + 0.1f);
    // The window runs from 0.6 s to 0.75 s. Removal at the end of emission, at 0.5 s, would miss
    // the lower bound, and the upper one leaves three frames after the nominal 0.7 s.
    EXPECT_LT(engine::Time::time(), 0.5f + 0.2f + 0.05f);
}

TEST_F(ParticleSystemCleanerTest, ResetEventDropsTheGamesListenersButStillRemovesTheObject) {
    ParticleSystemCleaner& cleaner = spawn("Stars");
    Ref<GameObject> go = &cleaner.gameObject();
    int called = 0;
    cleaner.ParticleSystemDone.add([&](ParticleSystemEvent*) { ++called; });
    // Called between the two registrations, so it splits them: the listener added before is
    // dropped, the one added afterwards still gets its single report.
    cleaner.ResetEvent();
    int afterReset = 0;
    cleaner.ParticleSystemDone.add([&](ParticleSystemEvent*) { ++afterReset; });
    EXPECT_GT(framesUntilGone(go), 0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(afterReset, 1);
}

TEST_F(ParticleSystemCleanerTest, AnEffectThatDoesNotPlayByItselfIsRemovedAtOnce) {
    // The plain event waits for such an effect to be played; the cleaner does not.
    GameObject& waiting = GameObject::Create("Waiting");
    waiting.SetActive(false);
    configureBurst(waiting.AddComponent<engine::ParticleSystem>(), false);
    int plainReports = 0;
    waiting.AddComponent<ParticleSystemEvent>().ParticleSystemDone.add(
        [&](ParticleSystemEvent*) { ++plainReports; });
    waiting.SetActive(true);

    ParticleSystemCleaner& cleaner = spawn("Idle", false);
    Ref<GameObject> go = &cleaner.gameObject();
    // Exactly 1: the cleaner finds a system that is not playing in its first frame and removes the
    // object at the end of that same frame.
    EXPECT_EQ(framesUntilGone(go), 1);
    // Three more frames give the plain event time to report by mistake, four frames in all since
    // it was activated.
    h.runFrames(3);
    EXPECT_EQ(plainReports, 0);
}

TEST_F(ParticleSystemCleanerTest, CopiesOfATemplateRemoveThemselvesToo) {
    GameObject template_("Burst");
    configureBurst(template_.AddComponent<engine::ParticleSystem>());
    template_.AddComponent<ParticleSystemCleaner>();

    Ref<GameObject> first = &engine::Instantiate(template_);
    // The delay staggers the copies: the first runs out at about 0.7 s, the second at about 1 s.
    // So the second must still exist when the first goes, and its listener counts only its own
    // end.
    h.runFor(0.3f);
    Ref<GameObject> second = &engine::Instantiate(template_);
    int reports = 0;
    second->GetComponent<ParticleSystemCleaner>()->ParticleSystemDone.add(
        [&](ParticleSystemEvent*) { ++reports; });
    EXPECT_GT(framesUntilGone(first), 0);
    EXPECT_TRUE(second);
    EXPECT_GT(framesUntilGone(second), 0);
    EXPECT_EQ(reports, 1);
}

TEST_F(ParticleSystemCleanerTest, ATimedEffectIsRemovedWhenItsTimeIsUp) {
    GameObject& go = GameObject::Create("Rain");
    go.SetActive(false);
    auto& system = go.AddComponent<engine::ParticleSystem>();
    configureBurst(system);
    system.loop = true;  // would run for ever
    go.AddComponent<ParticleSystemCleaner>().maxLifeTime = 1;
    go.SetActive(true);
    Ref<GameObject> ref = &go;
    EXPECT_GT(framesUntilGone(ref), 0);
    // Two frames of slack, about 0.033 s, on either side of the 1 s limit.
    EXPECT_NEAR(engine::Time::time(), 1, 2.0f / 60);
}

class TweenCleanerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(TweenCleanerTest, AFinishedFlightRemovesItsObjectAfterEveryListenerRan) {
    GameObject& bird = GameObject::Create("Bird");
    auto& cleaner = bird.AddComponent<TweenCleaner>();
    Ref<GameObject> go = &bird;
    std::vector<GameObject*> seen;
    cleaner.Done.add([&](GameObject* target) { seen.push_back(target); });
    // The cleaner does not watch the tween, so the callback has to tell it. Holding it by
    // reference works because the object lives until the end of the frame in which the flight
    // completes.
    engine::Tweens::Move(bird.transform(), {5, 0, 0}, 0.5f).OnComplete([&cleaner] {
        cleaner.dispatchEvent();
    });
    // Stops in the frame of the first report. The 2 s limit ends the loop if the callback never
    // fires; the flight itself takes 0.5 s.
    while (seen.empty() && engine::Time::time() < 2) {
        h.step();
    }
    // Compares addresses only, since the bird is already destroyed here and must not be
    // dereferenced.
    ASSERT_EQ(seen, (std::vector<GameObject*>{&bird}));
    EXPECT_FALSE(go);  // gone at the end of the frame that reported
    h.runFrames(2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TweenCleanerTest, TheObjectStaysUntilTheEndOfTheFrame) {
    GameObject& bird = GameObject::Create("Bird");
    auto& cleaner = bird.AddComponent<TweenCleaner>();
    Ref<GameObject> go = &bird;
    cleaner.dispatchEvent();
    EXPECT_TRUE(go);
    h.step();
    EXPECT_FALSE(go);
}

class TweenCallbackHelperTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    // Members are initialised in the order of declaration, so the harness exists before the object
    // and the relay are created, and it is destroyed after them.
    GameObject& relayObject = GameObject::Create("Relay");
    TweenCallbackHelper& relay = relayObject.AddComponent<TweenCallbackHelper>();
};

TEST_F(TweenCallbackHelperTest, RelaysObjectsTextsAndItself) {
    GameObject& other = GameObject::Create("Other");
    std::vector<GameObject*> objects;
    std::vector<std::string> texts;
    std::vector<TweenCallbackHelper*> targets;
    relay.TweenEventObject.add([&](GameObject* o) { objects.push_back(o); });
    relay.TweenEventString.add([&](const std::string& s) { texts.push_back(s); });
    relay.TweenEventTarget.add([&](TweenCallbackHelper* t) { targets.push_back(t); });

    relay.dispatchWithObject(&other);
    // Without an argument the relay sends its own object, which is why &relayObject is the second
    // entry below.
    relay.dispatchWithObject();
    relay.dispatchWithString("landed");
    relay.dispatchWithCurrent();

    EXPECT_EQ(objects, (std::vector<GameObject*>{&other, &relayObject}));
    EXPECT_EQ(texts, (std::vector<std::string>{"landed"}));
    EXPECT_EQ(targets, (std::vector<TweenCallbackHelper*>{&relay}));
}

TEST_F(TweenCallbackHelperTest, DispatchingWithoutListenersDoesNothing) {
    relay.dispatchWithObject();
    relay.dispatchWithString("x");
    relay.dispatchWithCurrent();
    // An event with no listeners must be harmless, so not even a log entry is allowed.
    EXPECT_EQ(h.logs().entries().size(), 0u);
}

}  // namespace
