/*
 * Drives the scene navigator through its load cycle with a fake loading screen whose fades the
 * tests finish by hand. A load begins with LoadLevel or a start event on the hub, waits for
 * covered() to report the display hidden, and becomes idle when uncovered() reports the fade-out
 * done; completion is dispatched at that point. The navigator is shared across scenes, while the
 * hub and its manager object are renewed with the scene. A listener for completion is therefore
 * added after the switch, and the navigator is fetched again to bind it to the new hub.
 */
#include "src/shell/Navigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlatformServices.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/data/net/ConnectivityChecker.h"
#include "src/shell/NavigationEventManager.h"
#include "src/shell/NavigationEventSystem.h"
#include "tests/src/shell/FakeLoadingScreen.h"

namespace {

using engine::LogType;
using NuvUtils::NavigationEventParams;
using NuvUtils::NavigationEventSystem;
using NuvUtils::Navigator;
using NuvUtils::Data::ConnectivityChecker;
using NuvUtils::Data::ConnectivityStatus;
using shell_test::FakeLoadingScreen;
using EventType = NavigationEventParams::EventType;
using Target = NavigationEventParams::NavigationTargetType;

class NavigatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both spellings of the interface scene exist, so the connectivity test can show that the
        // match is case-sensitive. "Nowhere" is left out because the unknown scene test needs a
        // name that is not registered.
        for (const char* name : {"Start", "Game", "Interface", "interface", "Interface_Capitol",
                                 "VideoPlayer", "DifficultySelector", "cap1game2"}) {
            h.registerScene(name, [](engine::Scene&) {});
        }
        h.loadScene("Start");
    }

    // Fetching is not a plain read: it also binds the navigator to the current hub. Some tests
    // call nav() just for that, and one has to avoid it.
    static Navigator& nav() { return Navigator::getInstance(); }
    static void useFakeTemplate() {
        nav().setLoadingScreenTemplate<FakeLoadingScreen>(shell_test::fakeScreenTemplate());
    }
    static FakeLoadingScreen* screen() {
        // The cast of a null pointer is null, so the result is null while no screen is up. The
        // lookup goes through nav() and so binds the hub too.
        return dynamic_cast<FakeLoadingScreen*>(nav().loadingScreen());
    }
    // Covers the display and runs frames until the load handed to the screen is done.
    void coverAndLoad() {
        // Stands for the end of the fade-in. Unless a connectivity check holds the load back, the
        // navigator hands the operation over within this call.
        screen()->covered();
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_TRUE(screen()->operation);
        ASSERT_TRUE(h.runUntil([&] { return screen()->operation->isDone(); }, 1));
    }
    // Subscribes to completion on the current hub, as a component of the new scene does.
    std::vector<NavigationEventParams>& listenForCompletion() {
        NavigationEventSystem::getInstance()->NavigationCompleteEvent.add(
            [this](const NavigationEventParams& p) { completions.push_back(p); });
        // Binds the navigator to the hub that was just subscribed to; without it the completion
        // would miss the new listener.
        Navigator::getInstance();
        return completions;
    }
    static void dispatch(EventType type, Target target, const std::string& scene = "") {
        NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            NavigationEventParams(type, target, scene));
    }

    engine::testing::Harness h;
    std::vector<NavigationEventParams> completions;
};

TEST_F(NavigatorTest, CreationLogsOnceAndAnchorsTheHubInTheActiveScene) {
    nav();
    nav();
    // Two fetches and one message: the second fetch returns the navigator that the first one
    // created.
    EXPECT_EQ(h.logs().count(LogType::Log, "Created Navigator instance!"), 1);
    engine::GameObject* manager = engine::GameObject::Find("NAVIGATION_EVENT_MANAGER");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->scene(), engine::SceneManager::activeScene());
    EXPECT_EQ(nav().navigationEventSystem(), NavigationEventSystem::instance());
}

TEST_F(NavigatorTest, LoadGoesThroughCoveringLoadingAndUncoveredBackToIdle) {
    useFakeTemplate();
    ASSERT_TRUE(nav().LoadLevel("Game"));
    EXPECT_TRUE(h.logs().contains(LogType::Log, "Loading:Game"));
    // Covering: the screen fades in, nothing loads yet.
    EXPECT_TRUE(nav().isLoading());
    EXPECT_EQ(nav().sceneToLoad(), "Game");
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->calls, (std::vector<std::string>{"startFadeIn"}));
    // Frames alone do not move the load on; it waits for the screen to report that it covers the
    // display.
    h.runFrames(3);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");

    // Loading: the screen is handed the asynchronous load and survives the switch.
    coverAndLoad();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
    EXPECT_EQ(nav().currentScene(), "Game");
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(nav().isLoading());

    // Uncovered: completion steps, then idle.
    listenForCompletion();
    screen()->uncovered();
    EXPECT_FALSE(nav().isLoading());
    EXPECT_EQ(nav().sceneToLoad(), "");
    EXPECT_EQ(engine::PlatformServices::crashMetadata().at("LOADED_SCENE"), "Game");
    ASSERT_EQ(completions.size(), 1u);
    // A direct load made no record: completion creates COMPLETE / MAIN / empty and keeps it.
    EXPECT_EQ(completions[0].type, EventType::COMPLETE);
    EXPECT_EQ(completions[0].targetType, Target::MAIN);
    EXPECT_EQ(completions[0].navigationTarget, "");
    ASSERT_TRUE(nav().currentNavParam);
    EXPECT_EQ(nav().currentNavParam->targetType, Target::MAIN);
    EXPECT_EQ(nav().currentNavParam->type, EventType::COMPLETE);
}

TEST_F(NavigatorTest, SecondLoadIsRefusedInEveryBusyStateWithTheWarning) {
    useFakeTemplate();
    const std::string warning =
        "Could not load level Interface, because level: Game is already loading.";
    ASSERT_TRUE(nav().LoadLevel("Game"));
    // Read after the accepted load, so only the two refused calls below count towards the
    // difference of 2.
    int resets = engine::Application::cursorResets();
    // Covering.
    EXPECT_FALSE(nav().LoadLevel("Interface"));
    // Loading.
    coverAndLoad();
    EXPECT_FALSE(nav().LoadLevel("Interface"));
    EXPECT_EQ(h.logs().count(LogType::Warning, warning), 2);
    // A refused load is turned away before it logs that it is loading.
    EXPECT_EQ(h.logs().count("Loading:Interface"), 0);
    // The cursor is reset even when the load is refused.
    EXPECT_EQ(engine::Application::cursorResets(), resets + 2);
    EXPECT_EQ(nav().sceneToLoad(), "Game");
    screen()->uncovered();
    // Once uncovered, the navigator is idle again and takes the scene it refused twice before.
    EXPECT_TRUE(nav().LoadLevel("Interface"));
}

TEST_F(NavigatorTest, RefusedNavigationEventStillBecomesTheRecordTheRunningLoadCompletes) {
    useFakeTemplate();
    dispatch(EventType::START, Target::GAME, "cap1game2");
    ASSERT_EQ(nav().sceneToLoad(), "cap1game2");
    // The load is refused because cap1game2 is under way, but the event's parameters still replace
    // the current record.
    dispatch(EventType::START, Target::MOVIE);
    EXPECT_EQ(nav().sceneToLoad(), "cap1game2");
    EXPECT_TRUE(h.logs().contains(
        LogType::Warning,
        "Could not load level VideoPlayer, because level: cap1game2 is already loading."));
    coverAndLoad();
    listenForCompletion();
    screen()->uncovered();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].type, EventType::COMPLETE);
    // The scene that loaded is cap1game2, yet completion reports MOVIE: it is built from the
    // latest record, not from the one that started the load.
    EXPECT_EQ(completions[0].targetType, Target::MOVIE);
}

TEST_F(NavigatorTest, StartEventsMapTargetsToScenes) {
    struct Case {
        Target target;
        const char* navigationTarget;
        const char* scene;  // empty: nothing loads
    };
    // Only GAME takes its scene from the navigation target. MOVIE with "intro" still loads
    // VideoPlayer, and GAME_DIFICULTY with "cap1game2" loads DifficultySelector; for these the
    // target is just kept in the record. MAIN loads nothing but is recorded all the same.
    const Case cases[] = {
        {Target::CAPITOL, "", "Interface_Capitol"},
        {Target::GAME, "cap1game2", "cap1game2"},
        {Target::GAME_DIFICULTY, "cap1game2", "DifficultySelector"},
        {Target::MOVIE, "intro", "VideoPlayer"},
        {Target::MAIN, "", ""},
    };
    useFakeTemplate();
    for (const Case& c : cases) {
        dispatch(EventType::START, c.target, c.navigationTarget);
        EXPECT_EQ(nav().sceneToLoad(), c.scene) << c.navigationTarget;
        ASSERT_TRUE(nav().currentNavParam);
        EXPECT_EQ(nav().currentNavParam->targetType, c.target);
        EXPECT_EQ(nav().currentNavParam->type, EventType::START);
        EXPECT_EQ(nav().currentNavParam->navigationTarget, c.navigationTarget);
        // Finishes the load so that the next row meets an idle navigator. MAIN starts none, so
        // there is no screen to drive.
        if (*c.scene) {
            coverAndLoad();
            screen()->uncovered();
        }
    }
}

TEST_F(NavigatorTest, CompleteTypeStartEventIsIgnored) {
    useFakeTemplate();
    dispatch(EventType::COMPLETE, Target::GAME, "cap1game2");
    EXPECT_FALSE(nav().isLoading());
    // Not even the record is made, unlike a start event that loads nothing.
    EXPECT_FALSE(nav().currentNavParam);
}

TEST_F(NavigatorTest, InterfaceIsHeldOnlyWhileTheStatusIsChecking) {
    struct Case {
        const char* scene;
        ConnectivityStatus status;
        bool held;
    };
    // Holding takes both the exact name "Interface" and the status CHECKING. The other rows change
    // one of the two, and NOT_CHECKED does not count as a check in progress.
    const Case cases[] = {
        {"Interface", ConnectivityStatus::CHECKING, true},
        {"interface", ConnectivityStatus::CHECKING, false},
        {"Game", ConnectivityStatus::CHECKING, false},
        {"Interface", ConnectivityStatus::NOT_CHECKED, false},
        {"Interface", ConnectivityStatus::CONNECTED, false},
        {"Interface", ConnectivityStatus::NOT_CONNECTED, false},
    };
    useFakeTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(" ") + NuvUtils::Data::ToString(c.status));
        ConnectivityChecker::Status(c.status);
        ASSERT_TRUE(nav().LoadLevel(c.scene));
        FakeLoadingScreen* s = screen();
        s->covered();
        // Without a hold the operation is there as soon as covered() returns, so its absence shows
        // that the load is waiting.
        EXPECT_EQ(s->operation == nullptr, c.held);
        if (c.held) {
            // The wait has no short time limit: after 30 frames of CHECKING there is still no
            // operation.
            h.runFrames(30);
            EXPECT_EQ(s->operation, nullptr);
            // The wait is for the check to end, not for a connection, so a negative answer
            // releases the load as well.
            ConnectivityChecker::Status(ConnectivityStatus::NOT_CONNECTED);
            // The status is read at the end of the frame.
            h.step();
            ASSERT_NE(s->operation, nullptr);
        }
        ASSERT_TRUE(h.runUntil([&] { return s->operation->isDone(); }, 1));
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
        s->uncovered();
        h.step();
    }
}

TEST_F(NavigatorTest, ConnectivityWaitSurvivesTheLossOfTheManagerThatStartedIt) {
    useFakeTemplate();
    ConnectivityChecker::Status(ConnectivityStatus::CHECKING);
    ASSERT_TRUE(nav().LoadLevel("Interface"));
    // Removed between the request and covered(), so the wait must not depend on the manager that
    // was there when the load was asked for.
    engine::DestroyImmediate(engine::GameObject::Find("NAVIGATION_EVENT_MANAGER"));
    screen()->covered();
    ConnectivityChecker::Status(ConnectivityStatus::CONNECTED);
    h.step();
    ASSERT_NE(screen()->operation, nullptr);
}

TEST_F(NavigatorTest, ConnectivityWaitSurvivesASceneChangeMadeByAnotherPath) {
    useFakeTemplate();
    ConnectivityChecker::Status(ConnectivityStatus::CHECKING);
    ASSERT_TRUE(nav().LoadLevel("Interface"));
    // Kept in a local because the same screen must live through the scene change below and receive
    // the operation afterwards.
    FakeLoadingScreen* s = screen();
    s->covered();
    // Some other component switches scene directly; the old scene's manager goes with it.
    engine::SceneManager::LoadScene("Game");
    h.runFrames(3);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Game");
    // The other scene change neither cancels the waiting load nor counts as its result.
    EXPECT_EQ(s->operation, nullptr);

    ConnectivityChecker::Status(ConnectivityStatus::NOT_CONNECTED);
    h.step();
    ASSERT_NE(s->operation, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return s->operation->isDone(); }, 1));
    // The held load still goes to the scene it was asked for, replacing the one that came in
    // between.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
    s->uncovered();
    // The cycle ends as usual, so the interruption does not leave the navigator busy.
    EXPECT_FALSE(nav().isLoading());
    EXPECT_TRUE(nav().LoadLevel("Game"));
}

TEST_F(NavigatorTest, ListenerThatLoadsAgainFromCompletionIsAccepted) {
    useFakeTemplate();
    ASSERT_TRUE(nav().LoadLevel("Game"));
    coverAndLoad();
    // Both flags start at the opposite of what is expected, so a listener that never runs fails
    // the test.
    bool accepted = false;
    bool loadingSeen = true;
    NavigationEventSystem::getInstance()->NavigationCompleteEvent.add(
        [&](const NavigationEventParams&) {
            loadingSeen = nav().isLoading();
            accepted = nav().LoadLevel("Interface");
        });
    // Binds the navigator to the new scene's hub, where the listener was just added.
    nav();
    screen()->uncovered();
    // The navigator turns idle before it dispatches completion; otherwise the load requested by
    // the listener would be refused.
    EXPECT_FALSE(loadingSeen);
    EXPECT_TRUE(accepted);
    // The finished load's name must be cleared before the dispatch. Clearing it afterwards would
    // wipe the name that the listener's load has just set.
    EXPECT_EQ(nav().sceneToLoad(), "Interface");
}

TEST_F(NavigatorTest, WithoutTemplateTheSceneLoadsDirectlyWithoutCompletion) {
    listenForCompletion();
    dispatch(EventType::START, Target::CAPITOL);
    // Without a screen there is no cycle to wait for, so the navigator is idle at once, even
    // before the scene has been seen to change.
    EXPECT_FALSE(nav().isLoading());
    const auto entries = h.logs().entries();
    ASSERT_GE(entries.size(), 2u);
    // "Loading:" first, then the warning about the missing template.
    auto loading = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.message == "Loading:Interface_Capitol";
    });
    ASSERT_NE(loading, entries.end());
    // Guards the next line, which reads the entry after the "Loading:" message.
    ASSERT_NE(loading + 1, entries.end());
    EXPECT_EQ((loading + 1)->type, LogType::Warning);
    // The record is marked COMPLETE although no completion event goes out, so the record alone
    // does not prove that one was sent.
    EXPECT_EQ(nav().currentNavParam->type, EventType::COMPLETE);
    h.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface_Capitol");
    h.runFrames(5);
    EXPECT_TRUE(completions.empty());
}

TEST_F(NavigatorTest, TemplateWithoutScreenLoadsDirectlyInsteadOfFailing) {
    nav().setLoadingScreenTemplate<FakeLoadingScreen>(shell_test::emptyTemplate());
    // The missing screen component costs only the fade: the load still counts as accepted.
    EXPECT_TRUE(nav().LoadLevel("Game"));
    EXPECT_TRUE(h.logs().contains(LogType::Warning, "Could not create loading screen!"));
    EXPECT_FALSE(nav().isLoading());
    h.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
    // The object made from the template is of no use without a screen and must not be left behind.
    EXPECT_EQ(engine::GameObject::Find("Empty"), nullptr);
}

TEST_F(NavigatorTest, UnknownSceneUncoversAgainWithoutReportingCompletion) {
    useFakeTemplate();
    listenForCompletion();
    // Accepted although the scene is not registered: the failure shows only once the screen covers
    // the display and the load is tried.
    ASSERT_TRUE(nav().LoadLevel("Nowhere"));
    FakeLoadingScreen* s = screen();
    s->covered();
    // No operation: nothing loads, so the screen has no scene initialisation to wait for.
    EXPECT_EQ(s->calls, (std::vector<std::string>{"startFadeIn", "startFadeOut"}));
    EXPECT_EQ(s->operation, nullptr);
    s->uncovered();
    // A failed load must still return to idle, or every later load would be refused.
    EXPECT_FALSE(nav().isLoading());
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    EXPECT_TRUE(nav().LoadLevel("Game"));
}

TEST_F(NavigatorTest, ForcedScreenStaysAcrossScenesUntilTheNextLoad) {
    useFakeTemplate();
    auto* forced =
        dynamic_cast<FakeLoadingScreen*>(nav().ShowLoadingScreenTillNextScene(true, true));
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->gameObject().name, "FORCED_LOADING_SCREEN");
    EXPECT_EQ(forced->calls, (std::vector<std::string>{"ShowLoadingText", "forceVisible(true)"}));
    // The navigator does not listen to this screen's fades, so the screen starts no load cycle and
    // isLoading() stays false.
    EXPECT_EQ(forced->fadeDone.count(), 0u);
    // A second request leaves the first in place.
    EXPECT_EQ(nav().ShowLoadingScreenTillNextScene(false, false), nullptr);
    EXPECT_EQ(nav().forcedLoadingScreen(), forced);

    // Unlike the raw pointer, the reference tells when the object has been destroyed, which the
    // last check needs.
    engine::Ref<FakeLoadingScreen> kept(forced);
    engine::SceneManager::LoadScene("Game");
    h.step();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(nav().isLoading());

    // Even a refused load removes it; an accepted one would too.
    ASSERT_TRUE(nav().LoadScemeDelayed("Interface"));
    EXPECT_FALSE(nav().LoadLevel("Game"));
    EXPECT_EQ(nav().forcedLoadingScreen(), nullptr);
    // The navigator's pointer is cleared at once; the object itself is checked after a step.
    h.step();
    EXPECT_FALSE(kept);
}

TEST_F(NavigatorTest, ForcedScreenWithoutForceVisibleFadesIn) {
    useFakeTemplate();
    auto* forced =
        dynamic_cast<FakeLoadingScreen*>(nav().ShowLoadingScreenTillNextScene(false, false));
    ASSERT_NE(forced, nullptr);
    // With both flags off, the screen fades in like that of a normal load and shows no text.
    EXPECT_EQ(forced->calls, (std::vector<std::string>{"startFadeIn"}));
}

TEST_F(NavigatorTest, ForcedScreenNeedsAScreenComponent) {
    // The order matters: a template once set stays set, so the pass without one has to come first.
    for (bool withTemplate : {false, true}) {
        // Drops the messages of the previous pass, so the count of 1 below holds for each pass by
        // itself.
        h.logs().clear();
        if (withTemplate) {
            nav().setLoadingScreenTemplate<FakeLoadingScreen>(shell_test::emptyTemplate());
        }
        EXPECT_EQ(nav().ShowLoadingScreenTillNextScene(true, false), nullptr);
        EXPECT_EQ(h.logs().count(LogType::Warning, "Could not create loading screen!"), 1);
        EXPECT_EQ(nav().forcedLoadingScreen(), nullptr);
    }
}

TEST_F(NavigatorTest, DelayedLoadNeedsTheTemplate) {
    try {
        // LoadLevel falls back to a direct load without a template, but a delayed load consists of
        // covering the display, so here it is an error.
        nav().LoadScemeDelayed("Game");
        FAIL() << "expected an error";
    } catch (const NuvUtils::InvalidOperationError& e) {
        EXPECT_STREQ(
            e.what(),
            "LoadScemeDelayed cannot be used while the loading screen template is not set!");
    }
    // The error is raised before any state changes, so the navigator is not left busy.
    EXPECT_FALSE(nav().isLoading());
    EXPECT_EQ(nav().loadingScreen(), nullptr);
}

TEST_F(NavigatorTest, DelayedLoadCoversWithoutLoadingAndBlocksOtherLoads) {
    useFakeTemplate();
    auto* s = dynamic_cast<FakeLoadingScreen*>(nav().LoadScemeDelayed("Game"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->calls, (std::vector<std::string>{"startFadeIn"}));
    // Nobody is subscribed to the fade, so covered() below has no effect on the navigator and the
    // display stays covered.
    EXPECT_EQ(s->fadeDone.count(), 0u);
    EXPECT_EQ(nav().sceneToLoad(), "Game");
    s->covered();
    h.runFrames(3);
    EXPECT_EQ(s->operation, nullptr);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    // Still refused after the fade: the delayed load holds the navigator until something else ends
    // it.
    EXPECT_FALSE(nav().LoadLevel("Interface"));
}

TEST_F(NavigatorTest, HubIsRenewedWhenItsSceneGoes) {
    auto first = NavigationEventSystem::getInstance();
    // One counter serves both events, as it must stay at zero for either.
    int starts = 0;
    first->NavigationStartEvent.add([&](const NavigationEventParams&) { ++starts; });
    first->NavigationCompleteEvent.add([&](const NavigationEventParams&) { ++starts; });
    // Binds the navigator to the first hub, so the test also covers the move from a bound hub to a
    // new one.
    nav();
    engine::SceneManager::LoadScene("Game");
    h.step();

    // The old hub lost its listeners and manager; a fresh hub is current.
    EXPECT_EQ(first->NavigationStartEvent.count(), 0u);
    EXPECT_EQ(first->NavigationCompleteEvent.count(), 0u);
    EXPECT_FALSE(first->manager);
    auto second = NavigationEventSystem::instance();
    ASSERT_NE(second, first);

    // The new hub's manager lives in the new scene, and start events reach the navigator.
    NavigationEventSystem::getInstance();
    engine::GameObject* manager = engine::GameObject::Find("NAVIGATION_EVENT_MANAGER");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->scene()->name(), "Game");
    // The navigator has not been fetched since the scene change, so start events reach it without
    // that; completions, by contrast, need the fetch.
    dispatch(EventType::START, Target::MAIN);
    // Listeners do not move over to the new hub; components of the new scene have to subscribe
    // again.
    EXPECT_EQ(starts, 0);
    ASSERT_TRUE(nav().currentNavParam);
    EXPECT_EQ(nav().currentNavParam->targetType, Target::MAIN);
}

TEST_F(NavigatorTest, CompletionReachesANewHubOnlyOnceTheNavigatorWasFetchedThere) {
    useFakeTemplate();
    ASSERT_TRUE(nav().LoadLevel("Game"));
    // From here on the navigator is not fetched again.
    Navigator* navigator = Navigator::instance();
    auto* s = dynamic_cast<FakeLoadingScreen*>(navigator->loadingScreen());
    s->covered();
    ASSERT_TRUE(h.runUntil([&] { return s->operation->isDone(); }, 1));
    // A listener of the new scene's hub.
    NavigationEventSystem::getInstance()->NavigationCompleteEvent.add(
        [this](const NavigationEventParams& p) { completions.push_back(p); });
    EXPECT_NE(navigator->navigationEventSystem(), NavigationEventSystem::instance());
    s->uncovered();
    // The navigator still holds the old hub, so the new hub's listener hears nothing, though the
    // load itself ends normally.
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(navigator->isLoading());
}

TEST_F(NavigatorTest, EveryStartAndCompletionIsObservedAcrossHubs) {
    std::vector<std::string> seen;
    // This signal belongs to the type, not to one hub, so one subscription sees the start on the
    // first hub and the completion on the next.
    NavigationEventSystem::observed().add([&](const NavigationEventParams& p) {
        seen.push_back(std::string(ToString(p.type)) + " " + ToString(p.targetType) + " " +
                       p.navigationTarget);
    });
    useFakeTemplate();
    dispatch(EventType::START, Target::GAME, "cap1game2");
    coverAndLoad();
    // Nobody listens on the new hub; the completion is still observed.
    screen()->uncovered();
    // Completion reuses the record of the start event: the type changes from START to COMPLETE,
    // while target type and scene name stay.
    EXPECT_EQ(seen, (std::vector<std::string>{"START GAME cap1game2", "COMPLETE GAME cap1game2"}));
}

}  // namespace
