/*
 * Checks how menu buttons turn their own object name into navigation: a chapter button opens a
 * chapter, a game button requests the game's intro movie with the game as the next scene, and an
 * intro button plays the general intro. A test creates a button in an empty menu scene, calls
 * forget() to drop what the setup recorded, then clicks the button or calls its handler. The
 * results are read from the recorded movies and starts, from the action list and, after settle(),
 * from the current scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/Errors.h"
#include "src/menus/CapButton.h"
#include "src/menus/Mivo_CapButton.h"
#include "tests/src/menus/MainMenuFixture.h"

namespace menus_test {
namespace {

using NuvUtils::Interface::CapButton;
using NuvUtils::Interface::Mivo_CapButton;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A menu scene whose buttons are made by each test: sprite buttons carry a sprite renderer
// and a collider, UI buttons live on an overlay canvas.
class CapButtonTest : public MainMenuFixture {
  protected:
    CapButtonTest() {
        h.registerScene("Menu", [](engine::Scene&) { addCamera(); });
        for (const char* game : {"cap1game12"}) {
            h.registerScene(game, [](engine::Scene&) { addCamera(); });
        }
        // These are the sixteen names from cap1game1 to cap2game8. Names that already have a scene
        // are left alone. Chapter 3 gets none, which the test of a game without its scene depends
        // on.
        for (int chapter = 1; chapter <= 2; ++chapter) {
            for (int game = 1; game <= 8; ++game) {
                std::string name = "cap" + std::to_string(chapter) + "game" + std::to_string(game);
                if (!engine::SceneManager::hasScene(name)) {
                    h.registerScene(name, [](engine::Scene&) { addCamera(); });
                }
            }
        }
        // Comes last, so the scenes that buttons may ask for are registered before a button
        // exists.
        h.loadScene("Menu");
    }

    // The button script is added after the collider and the renderer, so both are present when the
    // step starts it. The name matters, as the script reads its chapter and game from it.
    template <typename T>
    T& spriteMenuButton(const char* name, engine::Vector3 position = {0, 0, 0}) {
        auto& go = spriteButton(name, position);
        go.AddComponent<engine::SpriteRenderer>();
        auto& button = go.AddComponent<T>();
        h.step();
        return button;
    }
    // Makes a canvas of its own, so the button is clicked by the path Canvas/name. The step lets
    // the script start before the test uses it.
    template <typename T>
    T& uiMenuButton(const char* name) {
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        auto& go = engine::GameObject::Create(name, &canvas.transform());
        engine::ui::RectTransform::Ensure(go).sizeDelta({200, 100});
        go.AddComponent<engine::ui::Image>();
        go.AddComponent<engine::ui::Button>();
        auto& button = go.AddComponent<T>();
        h.step();
        return button;
    }
    // Call this after the button is made and before it is used, so that counts such as one movie
    // refer to that use alone.
    void forget() {
        movies.clear();
        starts.clear();
        loaded.clear();
    }
};

TEST_F(CapButtonTest, AChapterButtonOpensItsChapterFromTheFirstAction) {
    ActionList::AddCapitol({movie("cap1part1")});
    ActionList::AddCapitol({movie("cap2part1"), game("cap2game3")});
    // Puts the second chapter in the middle of its list, so that the index of 0 expected below
    // proves a reset.
    ActionList::chapters()[1]->currentIndex = 1;
    spriteMenuButton<CapButton>("cap2");
    forget();

    ASSERT_TRUE(h.clickObject("cap2"));
    // Names count chapters from 1 and the list from 0, so cap2 opens index 1.
    EXPECT_EQ(ActionList::currentChapterIndex(), 1);
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 0);
    EXPECT_THAT(starts, ElementsAre("CAPITOL "));
    settle();
    EXPECT_EQ(scene(), "Interface_Capitol");
    EXPECT_THAT(movies, IsEmpty());
}

TEST_F(CapButtonTest, AUserInterfaceChapterButtonOpensOnItsClick) {
    ActionList::AddCapitol({movie("cap1part1")});
    uiMenuButton<CapButton>("cap1");
    forget();
    ASSERT_TRUE(h.clickObject("Canvas/cap1"));
    EXPECT_EQ(ActionList::currentChapterIndex(), 0);
    EXPECT_THAT(starts, ElementsAre("CAPITOL "));
}

TEST_F(CapButtonTest, AButtonNamedWithoutAChapterNumberFailsWithoutNavigating) {
    ActionList::AddCapitol({movie("cap1part1")});
    // After "cap" the first name has letters and the second has nothing, so neither gives a
    // number. The third gives 9 while the list holds one chapter.
    for (const char* name : {"capitol", "cap", "cap9"}) {
        SCOPED_TRACE(name);
        auto& button = spriteMenuButton<CapButton>(name);
        forget();
        if (std::string(name) == "cap9") {
            button.openCap();  // a number, but no such chapter: reported
            EXPECT_FALSE(h.logs().messages(engine::LogType::Error).empty());
        } else {
            EXPECT_THROW(button.openCap(), NuvUtils::FormatError);
        }
        EXPECT_THAT(starts, IsEmpty());
        // AddCapitol() alone opens no chapter, so -1 shows that the failed button opened none
        // either.
        EXPECT_EQ(ActionList::currentChapterIndex(), -1);
        // Takes the button out of play before the next one is made at the same place.
        button.gameObject().SetActive(false);
    }
}

TEST_F(CapButtonTest, TheIntroButtonPlaysTheIntroMarkedByTheMenusOfflineFlag) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        // This flag belongs to the class and not to one button, so it is set in both passes and
        // the value from the first can't leak into the second.
        CapButton::isIntroOffline(offline);
        auto& button = spriteMenuButton<CapButton>("intro");
        forget();
        button.openCap();
        ASSERT_EQ(movies.size(), 1u);
        const MovieConfig& intro = movies[0];
        EXPECT_EQ(intro.targetMovie, "intro.mp4");
        EXPECT_EQ(intro.targetScene, "Interface");
        EXPECT_EQ(intro.prevScene, "Interface");
        EXPECT_TRUE(intro.skipable);
        EXPECT_TRUE(intro.useLoadingScreen);
        EXPECT_FALSE(intro.showControlUI);
        EXPECT_FALSE(intro.showRestartAndContinue);
        EXPECT_FALSE(intro.useActionListForNavigation);
        EXPECT_FALSE(intro.hideBackButton);
        EXPECT_EQ(intro.type, offline ? MovieConfig::MovieType::STREAMING_ASSETS
                                      : MovieConfig::MovieType::NORMAL);
        EXPECT_THAT(starts, ElementsAre("MOVIE "));
        settle();
        EXPECT_EQ(scene(), "VideoPlayer");
        // Returns to a fresh menu, since settle() has moved on to the player scene.
        h.loadScene("Menu");
    }
}

TEST_F(CapButtonTest, TheMenuHandsItsOfflineIntroFlagToTheChapterButtons) {
    // Set before enterMenu(), so the value is in place when the menu starts and passes it on.
    introIsOffline = true;
    enterMenu();
    EXPECT_TRUE(CapButton::isIntroOffline());
}

TEST_F(CapButtonTest, EveryGameButtonOfTheGamesMenuPlaysItsGamesIntroThenTheGame) {
    for (int chapter = 1; chapter <= 2; ++chapter) {
        for (int game = 1; game <= 8; ++game) {
            std::string name = "cap" + std::to_string(chapter) + "game" + std::to_string(game);
            SCOPED_TRACE(name);
            auto& button = spriteMenuButton<Mivo_CapButton>(name.c_str());
            forget();
            button.OpenCap();
            ASSERT_EQ(movies.size(), 1u);
            const MovieConfig& intro = movies[0];
            // For cap2game5 the movie is c2i5.mp4, and the scene that follows it is the button's
            // full name.
            EXPECT_EQ(intro.targetMovie,
                      "c" + std::to_string(chapter) + "i" + std::to_string(game) + ".mp4");
            EXPECT_EQ(intro.targetScene, name);
            EXPECT_EQ(intro.prevScene, "Interface");
            EXPECT_TRUE(intro.skipable);
            EXPECT_TRUE(intro.useLoadingScreen);
            EXPECT_TRUE(intro.showControlUI);
            EXPECT_FALSE(intro.showRestartAndContinue);
            EXPECT_FALSE(intro.useActionListForNavigation);
            EXPECT_EQ(intro.type, MovieConfig::MovieType::NORMAL);
            EXPECT_TRUE(intro.hideBackButton);
            settle();
            EXPECT_EQ(scene(), "VideoPlayer");
            h.loadScene("Menu");
        }
    }
}

// In cap1game12 the chapter is 1 and the game is read as 1, which gives c1i1.mp4, but the target
// scene keeps the whole name. That is why a scene called cap1game12 is registered.
TEST_F(CapButtonTest, AGameButtonReadsOneDigitForTheChapterAndOneForTheGame) {
    auto& button = spriteMenuButton<Mivo_CapButton>("cap1game12");
    forget();
    ASSERT_TRUE(h.clickObject("cap1game12"));
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].targetMovie, "c1i1.mp4");
    EXPECT_EQ(movies[0].targetScene, "cap1game12");

    // This name holds no digits, so the handler throws before a movie is requested. It is called
    // directly, as the first button still lies at the same place.
    auto& wrong = spriteMenuButton<Mivo_CapButton>("games");
    forget();
    EXPECT_THROW(wrong.OpenCap(), NuvUtils::FormatError);
    EXPECT_THAT(movies, IsEmpty());
    (void)button;
}

// Playing the intro of a game whose scene is not in the product would leave the child in the
// player once it ends.
TEST_F(CapButtonTest, AGameButtonWithoutItsSceneStaysOnTheMenu) {
    auto& button = spriteMenuButton<Mivo_CapButton>("cap3game1");
    forget();
    ASSERT_TRUE(h.clickObject("cap3game1"));
    settle();
    // The missing scene has to be noticed before the movie is requested, not when the movie ends.
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_EQ(scene(), "Menu");
    (void)button;
}

TEST_F(CapButtonTest, TheGamesMenuIntroButtonUsesItsOwnOfflineFlag) {
    // The shared flag and the button's own flag are given opposite values, so the streaming type
    // can come only from the button's own. It is set after the button has started, which means it
    // is read at the click.
    CapButton::isIntroOffline(false);
    auto& button = uiMenuButton<Mivo_CapButton>("intro");
    button.isIntroOffline = true;
    forget();
    ASSERT_TRUE(h.clickObject("Canvas/intro"));
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].targetMovie, "intro.mp4");
    EXPECT_EQ(movies[0].type, MovieConfig::MovieType::STREAMING_ASSETS);
    EXPECT_FALSE(movies[0].hideBackButton);
    EXPECT_THAT(starts, ElementsAre("MOVIE "));
}

TEST_F(CapButtonTest, SpriteButtonsSwitchHoverEventsOn) {
    // The event processor is shared, so its switch is turned off first. Otherwise a value left on
    // by something else would pass the check.
    NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = false;
    auto& button = spriteMenuButton<Mivo_CapButton>("cap1game1");
    EXPECT_TRUE(NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents);
    EXPECT_TRUE(button.mouseEventSystem);
}

}  // namespace
}  // namespace menus_test
