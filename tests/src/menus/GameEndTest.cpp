/*
 * Follows a game from its end to the next scene, for the edition that runs by chapters and the one
 * that runs from the menu. A script's die() builds an outro movie request from the result and the
 * scene name, and the chapter edition also stops sounds and advances the action list. Other tests
 * cover the ways around a game: close buttons, the outro's continue and restart, the difficulty
 * choice and the star score. enter() loads a scene directly and clears the records, and settle()
 * lets requested navigation finish.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ScreenLocator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/common/Errors.h"
#include "src/menus/DefaultStarsScoreGeter.h"
#include "src/menus/DificultyLevel.h"
#include "src/menus/DificultySelector.h"
#include "src/menus/GameCloseButton.h"
#include "src/menus/GameControl.h"
#include "src/menus/MainGameScript.h"
#include "src/menus/Mivo_GameCloseButton.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/menus/StarsScoreHelper.h"
#include "tests/src/menus/MenusFixture.h"

namespace menus_test {
namespace {

using namespace NuvUtils::Interface;
namespace Events = NuvUtils::Events;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

GameObject& button(const char* name, engine::Vector3 at) {
    GameObject& go = GameObject::Create(name);
    go.transform().position(at);
    go.AddComponent<engine::BoxCollider2D>();
    return go;
}

// Game scenes whose "Game" object holds both editions' game scripts and the close buttons of
// both editions; the outro and difficulty scenes with their buttons.
class GameEndTest : public MenusFixture {
  protected:
    // Both editions' scripts sit on one object in each game scene, so a test picks the edition by
    // the script it calls. The name x1 lacks the chapter and game form and is there for the
    // failure test.
    GameEndTest() {
        for (const char* name : {"cap2game3", "cap1game2", "cap10game3", "x1"}) {
            h.registerScene(name, [](engine::Scene&) {
                addCamera();
                GameObject& go = GameObject::Create("Game");
                go.AddComponent<MainGameScript>();
                go.AddComponent<Mivo_MainGameScript>();
                button("Close", {-3, 3, 0}).AddComponent<GameCloseButton>();
                button("MenuClose", {3, 3, 0}).AddComponent<Mivo_GameCloseButton>();
            });
        }
        h.registerScene("Outro", [](engine::Scene&) {
            addCamera();
            GameControl& control = GameObject::Create("Control").AddComponent<GameControl>();
            control.continueButton = &button("Continue", {-3, 0, 0});
            control.restartButton = &button("Restart", {3, 0, 0});
        });
        h.registerScene("DifficultySelector", [](engine::Scene&) {
            addCamera();
            GameObject& go = GameObject::Create("Selector");
            DificultySelector& selector = go.AddComponent<DificultySelector>();
            selector.medieButton = &button("Medium", {-3, 0, 0});
            selector.mareButton = &button("Hard", {3, 0, 0});
        });
    }

    // The step starts the scene's scripts before the records are cleared, so later counts begin at
    // zero. Action list and chapter index are left as they were.
    void enter(const std::string& name) {
        h.loadScene(name);
        h.step();
        loaded.clear();
        starts.clear();
        movies.clear();
    }
    // The object is looked up afresh at each call, so the result belongs to the scene loaded now.
    // A reference kept across enter() would refer to the old scene.
    static MainGameScript& chapterScript() {
        return *GameObject::Find("Game")->GetComponent<MainGameScript>();
    }
    static Mivo_MainGameScript& menuScript() {
        return *GameObject::Find("Game")->GetComponent<Mivo_MainGameScript>();
    }
    // Presses and releases on an object and presses Escape, all in one frame.
    void clickAndEscape(const std::string& path) {
        auto point = engine::ScreenLocator::locate(*GameObject::Find(path));
        ASSERT_TRUE(point);
        // The move comes first so that the pointer is over the object when the press arrives. All
        // four events are queued before one step, which is what puts the click and the key in the
        // same frame.
        engine::Input::queue({engine::InputEvent::Kind::MouseMove, *point, 0, {}});
        engine::Input::queue({engine::InputEvent::Kind::MouseDown, *point, 0, {}});
        engine::Input::queue({engine::InputEvent::Kind::MouseUp, *point, 0, {}});
        engine::Input::queue({engine::InputEvent::Kind::KeyDown, {}, 0, engine::KeyCode::Escape});
        h.step();
        // Releases the key in a second frame, so Escape isn't still held when the test goes on.
        engine::Input::queue({engine::InputEvent::Kind::KeyUp, {}, 0, engine::KeyCode::Escape});
        h.step();
    }
};

TEST_F(GameEndTest, ChapterGameEndRequestsTheOutroStopsSoundsAndAdvances) {
    // Takes the first place in the list, so the chapter opened next has index 1 and counts as
    // chapter 2.
    ActionList::AddCapitol({game("cap1game1")});
    ActionList& chapter = openChapter({game("cap2game3"), none()});
    ASSERT_EQ(ActionList::currentChapterIndex(), 1);
    enter("cap2game3");
    auto sound = playSound();
    ASSERT_TRUE(sound && sound->isPlaying());

    chapterScript().die(1);
    EXPECT_TRUE(chapterScript().isDead());
    EXPECT_FALSE(sound->isPlaying());
    ASSERT_EQ(movies.size(), 1u);
    const MovieConfig& outro = movies[0];
    // The name is built as c, chapter, o, game and then g for a result of 1. Chapter 2 and game 3
    // with a good end give c2o3g.mp4.
    EXPECT_EQ(outro.targetMovie, "c2o3g.mp4");
    EXPECT_EQ(outro.targetScene, "Interface_Capitol");
    EXPECT_EQ(outro.prevScene, "");
    EXPECT_TRUE(outro.skipable);
    EXPECT_TRUE(outro.useLoadingScreen);
    EXPECT_FALSE(outro.showControlUI);
    EXPECT_TRUE(outro.showRestartAndContinue);
    EXPECT_TRUE(outro.useActionListForNavigation);
    EXPECT_EQ(outro.type, MovieConfig::MovieType::NORMAL);
    EXPECT_FALSE(outro.hideBackButton);
    // The index has moved from the game to the empty action after it. That action starts nothing
    // of its own, so the outro stays the one movie requested.
    EXPECT_EQ(chapter.currentIndex, 1);
    EXPECT_THAT(starts, ElementsAre("MOVIE "));
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");
}

TEST_F(GameEndTest, ChapterGameBadEndAndALessonThatFollowsReplacesTheOutro) {
    openChapter({game("cap2game3"), none()});
    ActionList::AddCapitol({});  // chapter numbers come from the open chapter, not the scene
    // Opens the second, empty chapter, so the outro is numbered 2.
    ActionList::currentChapterIndex(1);
    ActionList::currentChapter()->Reset();
    enter("cap2game3");
    chapterScript().die(0);
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].targetMovie, "c2o3b.mp4");

    // This is the third chapter in the list while the scene is still cap2game3, which is why the
    // outro below begins with c3.
    ActionList& next = openChapter({game("cap2game3"), movie("cap2part4")});
    enter("cap2game3");
    // A result of 7 gives the bad ending just as 0 did, so the value isn't treated as a plain yes
    // or no.
    chapterScript().die(7);
    ASSERT_EQ(movies.size(), 2u);
    EXPECT_EQ(movies[0].targetMovie, "c3o3b.mp4");
    // Advancing reaches a lesson, which makes its own movie request after the outro's. The later
    // request is the one in force.
    EXPECT_EQ(MovieConfig::lastInstance()->targetMovie, "cap2part4.mp4");
    EXPECT_EQ(next.currentIndex, 1);
}

TEST_F(GameEndTest, SecondDieWarnsAndChangesNothing) {
    // Two empty actions follow the game, so a second advance would have somewhere to go and would
    // show as index 2.
    ActionList& chapter = openChapter({game("cap1game2"), none(), none()});
    enter("cap1game2");
    chapterScript().die(1);
    chapterScript().die(1);
    // Each script keeps its own record of having ended. The first call on either goes through and
    // the second warns, which makes two warnings and two movies in total. The menu script doesn't
    // touch the chapter's index.
    menuScript().die(1);
    menuScript().die(0);
    EXPECT_EQ(h.logs().count(engine::LogType::Warning, "Cannot call die more than 1 time!!!"), 2);
    EXPECT_EQ(movies.size(), 2u);
    EXPECT_EQ(chapter.currentIndex, 1);
}

TEST_F(GameEndTest, MenuEditionGameEndOffersContinueAndRestart) {
    enter("cap1game2");
    auto sound = playSound();
    menuScript().die(1);
    // Unlike the chapter edition, this one leaves sounds playing. It also needs no open chapter.
    EXPECT_TRUE(sound->isPlaying());
    ASSERT_EQ(movies.size(), 1u);
    const MovieConfig& outro = movies[0];
    EXPECT_EQ(outro.targetMovie, "c1o2g.mp4");
    EXPECT_EQ(outro.targetScene, "Interface");
    // The outro gets the game's own scene as the previous one, while its target is the menu.
    EXPECT_EQ(outro.prevScene, "cap1game2");
    EXPECT_TRUE(outro.skipable);
    EXPECT_TRUE(outro.useLoadingScreen);
    EXPECT_TRUE(outro.showControlUI);
    EXPECT_TRUE(outro.showRestartAndContinue);
    EXPECT_FALSE(outro.useActionListForNavigation);
    EXPECT_EQ(outro.type, MovieConfig::MovieType::NORMAL);
    EXPECT_TRUE(outro.hideBackButton);
    EXPECT_THAT(starts, IsEmpty());
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");

    enter("cap1game2");
    menuScript().die(0);
    EXPECT_EQ(movies.back().targetMovie, "c1o2b.mp4");
    // Only the first two digits count.
    enter("cap10game3");
    menuScript().die(1);
    // The digits of cap10game3 are 1, 0 and 3. The first two are taken as chapter and game, so the
    // game number is 0.
    EXPECT_EQ(movies.back().targetMovie, "c1o0g.mp4");
}

TEST_F(GameEndTest, SceneNamesOutsideTheFormRaiseBeforeAnyRequest) {
    openChapter({game("x1"), none()});
    enter("x1");
    EXPECT_THROW(chapterScript().die(1), NuvUtils::FormatError);
    EXPECT_THROW(menuScript().die(1), NuvUtils::FormatError);
    // Gives a request that was merely delayed the time to appear before the records are checked.
    settle();
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_EQ(scene(), "x1");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 0);
}

TEST(StarsScoreHelper, ScoresMapToStarValues) {
    // This test has no fixture, so it brings up the engine itself.
    engine::testing::Harness h;
    // The scores lie on both sides of each step: the value changes between 16 and 17, 49 and 50,
    // and 82 and 83.
    std::vector<std::pair<int, int>> expected = {{16, 0},  {17, 50},  {49, 50},  {50, 75},
                                                 {82, 75}, {83, 100}, {100, 100}};
    for (auto [score, stars] : expected) {
        StarsScoreHelper::LastScore(score);
        EXPECT_EQ(StarsScoreHelper::GetScore(), stars) << score;
    }
    // A replacement rule whose result can't be mistaken for a star value. The last score is still
    // 100 from the loop, so it gives 200, and the reset brings back 100.
    struct Doubling : IStarsScoreGeter {
        int GetScore(int s) override { return 2 * s; }
    };
    StarsScoreHelper::iGeter(std::make_shared<Doubling>());
    EXPECT_EQ(StarsScoreHelper::GetScore(), 200);
    StarsScoreHelper::ResetScoreGeter();
    EXPECT_EQ(StarsScoreHelper::GetScore(), 100);
    EXPECT_NE(dynamic_cast<DefaultStarsScoreGeter*>(StarsScoreHelper::iGeter().get()), nullptr);
}

TEST_F(GameEndTest, CloseButtonLeavesOnceForTheActionBeforeTheGame) {
    // Two empty actions lie between the lesson and the game. Leaving from index 3 has to pass over
    // both and end at 0, not at 2.
    ActionList& chapter = openChapter({movie("cap1part1"), none(), none(), game("cap2game3")});
    chapter.currentIndex = 3;
    enter("cap2game3");
    // The click and the key both ask to leave. One start and index 0 show that the pair counted as
    // a single exit.
    clickAndEscape("Close");
    EXPECT_THAT(starts, ElementsAre("CAPITOL "));
    EXPECT_EQ(chapter.currentIndex, 0);
    settle();
    EXPECT_EQ(scene(), "Interface_Capitol");

    chapter.currentIndex = 3;
    enter("cap2game3");
    GameCloseButton* close = GameObject::Find("Close")->GetComponent<GameCloseButton>();
    close->doExit();
    EXPECT_FALSE(close->canExit);
    // The first call has cleared canExit, so this one must add no second start.
    close->doExit();
    EXPECT_THAT(starts, ElementsAre("CAPITOL "));
    EXPECT_EQ(chapter.currentIndex, 0);
}

TEST_F(GameEndTest, CloseButtonsWaitWhileASceneLoads) {
    ActionList& chapter = openChapter({movie("cap1part1"), game("cap2game3")});
    chapter.currentIndex = 1;
    enter("cap2game3");
    // With the navigator held busy, the load requested next stays pending while both buttons are
    // tried.
    keepNavigatorBusy();
    ASSERT_TRUE(NuvUtils::Navigator::getInstance().LoadLevel("Game"));
    GameObject::Find("Close")->GetComponent<GameCloseButton>()->doExit();
    GameObject::Find("MenuClose")
        ->GetComponent<Mivo_GameCloseButton>()
        ->clicked(nullptr, Events::MouseEventType::CLICK);
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_EQ(chapter.currentIndex, 1);
    // A refused exit doesn't use up the button, so it can still leave once the load is over.
    EXPECT_TRUE(GameObject::Find("Close")->GetComponent<GameCloseButton>()->canExit);
    EXPECT_EQ(NuvUtils::Navigator::getInstance().sceneToLoad(), "Game");
}

TEST_F(GameEndTest, MenuEditionCloseButtonOpensTheMenu) {
    enter("cap1game2");
    ASSERT_TRUE(h.clickObject("MenuClose"));
    settle();
    EXPECT_EQ(scene(), "Interface");
}

TEST_F(GameEndTest, OutroContinueOpensTheChapterScreenAsACapitolNavigation) {
    // Leaves a game as the last navigation target, so the chapter target found at the end must
    // come from the continue button.
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::GAME, "cap2game3"));
    settle();
    enter("Outro");
    ASSERT_TRUE(h.clickObject("Continue"));
    settle();
    EXPECT_EQ(scene(), "Interface_Capitol");
    EXPECT_EQ(NuvUtils::Navigator::getInstance().currentNavParam->targetType,
              NavigationEventParams::NavigationTargetType::CAPITOL);
}

TEST_F(GameEndTest, OutroRestartReopensTheRememberedGame) {
    // The restart scene is put together from these two numbers: 2 and 3 give cap2game3.
    GameControl::lastOutroCapIndex(2);
    GameControl::lastOutroGameIndex(3);
    enter("Outro");
    ASSERT_TRUE(h.clickObject("Restart"));
    settle();
    EXPECT_EQ(scene(), "cap2game3");
    // Other event types leave the outro alone.
    enter("Outro");
    GameObject::Find("Control")->GetComponent<GameControl>()->restartClicked(
        nullptr, Events::MouseEventType::DOWN);
    settle();
    EXPECT_EQ(scene(), "Outro");
}

TEST_F(GameEndTest, DifficultyChoiceGoesOnToTheGame) {
    // The first action asks for the difficulty and the second is the game itself. Processing the
    // first opens the selector scene, and the choice then moves the index to 1.
    openChapter({game("cap1game2", ActionSubType::GAME_DIFICULTY), game("cap1game2")})
        .ProccessAction(false);
    settle();
    ASSERT_EQ(scene(), "DifficultySelector");
    ASSERT_TRUE(h.clickObject("Hard"));
    // Read before settle(), since the choice has to be stored by the time the game scene loads.
    EXPECT_EQ(DificultyLevel::SelectedDifficulty(), 1);
    settle();
    EXPECT_EQ(scene(), "cap1game2");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
}

TEST_F(GameEndTest, OneChoiceOfMediumAndNoneWhileASceneLoads) {
    openChapter({game("cap1game2", ActionSubType::GAME_DIFICULTY), game("cap1game2"), none()});
    // Starts from the other level, so the 0 found below proves that Medium was stored.
    DificultyLevel::SelectedDifficulty(1);
    enter("DifficultySelector");
    DificultySelector* selector = GameObject::Find("Selector")->GetComponent<DificultySelector>();
    selector->dificultySelect(GameObject::Find("Medium"), Events::MouseEventType::CLICK);
    EXPECT_TRUE(selector->clicked);
    // If this second choice were taken, the level would become 1 and the index 2, for which the
    // extra empty action leaves room.
    selector->dificultySelect(GameObject::Find("Hard"), Events::MouseEventType::CLICK);
    EXPECT_EQ(DificultyLevel::SelectedDifficulty(), 0);
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);

    enter("DifficultySelector");
    // The scene was loaded again, so the old pointer is replaced by one to the new selector, whose
    // clicked flag is still clear.
    selector = GameObject::Find("Selector")->GetComponent<DificultySelector>();
    keepNavigatorBusy();
    ASSERT_TRUE(NuvUtils::Navigator::getInstance().LoadLevel("Game"));
    selector->dificultySelect(GameObject::Find("Hard"), Events::MouseEventType::CLICK);
    // While a load is pending the choice is refused as a whole: the flag, the stored level and the
    // chapter's index all keep their values.
    EXPECT_FALSE(selector->clicked);
    EXPECT_EQ(DificultyLevel::SelectedDifficulty(), 0);
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
}

}  // namespace
}  // namespace menus_test
