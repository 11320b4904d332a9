/*
 * Checks how a chapter's actions are walked and what each kind starts. ProccessAction(false) runs
 * the current action, while ProccessAction(true) first moves to the next one. Movies leave a
 * configuration for the player, games and jumpers load a scene, and moving past the end opens the
 * "Interface" scene. The fixture records movies, loaded scenes and starts, and settle is called
 * before a test looks at the current scene. Further tests cover name parsing, cloning, element
 * lookup and the limits of the index.
 */
#include "src/menus/ActionList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/common/Errors.h"
#include "src/menus/CapitolList.h"
#include "src/menus/RunningMoviePlayer.h"
#include "src/menus/VirtualElement.h"
#include "tests/src/menus/MenusFixture.h"

namespace menus_test {
namespace {

using namespace NuvUtils::Interface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActionListTest : public MenusFixture {
  protected:
    // The provider is static and may hold a lambda that refers to a test's local variables, so it
    // has to be cleared before the next test.
    void TearDown() override { RunningMoviePlayer::provide(nullptr); }
};

TEST_F(ActionListTest, ThreeActionChapterPlaysTwoLessonsInOnePlayerThenTheGame) {
    ActionList& chapter = openChapter({movie("cap1part1"), movie("cap1part2"), game("cap1game1")});
    int handedOver = 0;
    // Stands in for a player that is already running. It takes the waiting configuration and
    // returns true if there was one, which tells the list that no new player scene is needed.
    RunningMoviePlayer::provide([&] {
        ++handedOver;
        return MovieConfig::Consume().has_value();
    });

    chapter.ProccessAction(false);
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");
    ASSERT_EQ(movies.size(), 1u);
    const MovieConfig& first = movies[0];
    EXPECT_EQ(first.targetMovie, "cap1part1.mp4");
    EXPECT_EQ(first.targetScene, "");
    EXPECT_EQ(first.prevScene, "");
    EXPECT_TRUE(first.skipable);
    EXPECT_TRUE(first.useLoadingScreen);
    EXPECT_TRUE(first.showControlUI);
    EXPECT_FALSE(first.showRestartAndContinue);
    EXPECT_TRUE(first.useActionListForNavigation);
    EXPECT_EQ(first.type, MovieConfig::MovieType::NORMAL);
    EXPECT_FALSE(first.hideBackButton);

    // The first video ends: the second plays in the same player scene.
    MovieConfig::Consume();
    // The first configuration was consumed just above, so the one the provider takes now can only
    // be that of the second movie.
    chapter.ProccessAction(true);
    settle();
    ASSERT_EQ(movies.size(), 2u);
    EXPECT_EQ(movies[1].targetMovie, "cap1part2.mp4");
    EXPECT_EQ(handedOver, 1);
    // One load for two movies shows that the second reused the open player.
    EXPECT_THAT(loaded, ElementsAre("VideoPlayer"));

    // The second ends: the game scene opens.
    chapter.ProccessAction(true);
    settle();
    EXPECT_EQ(scene(), "cap1game1");
    // There is one MOVIE entry although two movies were played, because the second went to the
    // running player.
    EXPECT_THAT(starts, ElementsAre("MOVIE ", "GAME cap1game1"));
    EXPECT_TRUE(h.logs().contains("Processing:cap1game1 - GAME - NONE"));
}

TEST_F(ActionListTest, LessonVideoWithoutPartHidesTheControlFrame) {
    ActionList& chapter = openChapter({movie("cap1lesson1", ActionSubType::NONE)});
    // No settle is needed here: the movie is recorded during the call, before any scene has
    // changed.
    chapter.ProccessAction(false);
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_FALSE(movies[0].showControlUI);
}

// From index 1, two advances rest on the placeholders at 2 and 3, which log the call but process
// nothing. The third passes the end, opens the menu and moves the index back over the placeholders
// to 1.
TEST_F(ActionListTest, EndOfListOpensTheMenuAndRestsOnTheLastRealAction) {
    ActionList& chapter = openChapter({movie("cap1part1"), game("cap1game1"), none(), none()});
    // Set directly, so the test need not play the movie and the game first.
    chapter.currentIndex = 1;
    chapter.ProccessAction(true);  // a placeholder waits
    chapter.ProccessAction(true);  // and another
    settle();
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_EQ(h.logs().count("Action list processing called!"), 2);
    EXPECT_EQ(h.logs().countContaining("Processing:"), 0);
    chapter.ProccessAction(true);
    settle();
    EXPECT_EQ(scene(), "Interface");
    EXPECT_EQ(chapter.currentIndex, 1);
}

TEST_F(ActionListTest, PlaceholderIsPassedByTheNextAdvance) {
    ActionList& chapter = openChapter({none(), game("cap1game2")});
    // A placeholder starts nothing, so the scene is still "Start" until the next advance reaches
    // index 1.
    chapter.ProccessAction(false);
    settle();
    EXPECT_EQ(scene(), "Start");
    chapter.ProccessAction(true);
    settle();
    EXPECT_EQ(scene(), "cap1game2");
}

// The subtype sends the first action to the selector instead of the game, while the recorded start
// still carries the game's name.
TEST_F(ActionListTest, DifficultyActionOpensTheSelector) {
    ActionList& chapter =
        openChapter({game("cap1game1", ActionSubType::GAME_DIFICULTY), game("cap1game1")});
    chapter.ProccessAction(false);
    settle();
    EXPECT_EQ(scene(), "DifficultySelector");
    EXPECT_THAT(starts, ElementsAre("GAME_DIFICULTY cap1game1"));
}

TEST_F(ActionListTest, JumperActionsLoadTheirScene) {
    openChapter({InterfaceAction(ActionType::JUMPER, "Game", ActionSubType::NONE)})
        .ProccessAction(false);
    settle();
    EXPECT_EQ(scene(), "Game");
}

// When hasElement is false, type and id are not compared and their values are only fillers.
struct ParseCase {
    InterfaceAction action;
    bool hasElement;
    CapElementType type;
    int id;
};

// The kind does not come from the name: cap1part3 with subtype NONE is a GAME. The number is the
// run of digits at the very end, so cap1part12 gives 12, lesson007 gives 7, and a name without
// final digits gives -1. Placeholders and NON_VISUAL actions give no element.
TEST(InterfaceActionNameParser, NamesParseToKindAndTrailingNumber) {
    const std::vector<ParseCase> cases = {
        {movie("cap1part12"), true, CapElementType::LESSON, 12},
        {movie("cap1part3"), true, CapElementType::LESSON, 3},
        {movie("cap1part3", ActionSubType::NONE), true, CapElementType::GAME, 3},
        {game("cap1game3"), true, CapElementType::GAME, 3},
        {game("cap1game3", ActionSubType::GAME_DIFICULTY), true, CapElementType::GAME, 3},
        {movie("intro"), true, CapElementType::LESSON, -1},
        {movie(""), true, CapElementType::LESSON, -1},
        {movie("lesson007"), true, CapElementType::LESSON, 7},
        {InterfaceAction(ActionType::JUMPER, "cap2game4", ActionSubType::NONE), true,
         CapElementType::GAME, 4},
        {none(), false, CapElementType::LESSON, 0},
        {movie("cap1part4", ActionSubType::NON_VISUAL), false, CapElementType::LESSON, 0},
    };
    // Taken by copy, because the cases are const and parseName can set the action's parser.
    for (ParseCase c : cases) {
        std::shared_ptr<IElement> element = c.action.parseName();
        ASSERT_EQ(element != nullptr, c.hasElement) << c.action.ToString();
        if (element) {
            EXPECT_EQ(element->getElementType(), c.type) << c.action.ToString();
            EXPECT_EQ(element->getElementID(), c.id) << c.action.ToString();
        }
    }
}

// A default-built action whose fields are filled one by one has no parser; parseName must create
// it rather than rely on a constructor.
TEST(InterfaceAction, RecordsFromSceneDataMakeTheirParserOnFirstUse) {
    InterfaceAction action;
    action.type = ActionType::MOVIE;
    action.subType = ActionSubType::PART;
    action.target = "cap1part2";
    EXPECT_EQ(action.parser, nullptr);
    ASSERT_NE(action.parseName(), nullptr);
    EXPECT_NE(action.parser, nullptr);
    EXPECT_EQ(action.ToString(), "cap1part2 - MOVIE - PART");
}

// The copy is deep: its actions have parsers of their own, and changing a target in it leaves the
// first list as it was.
TEST(CapitolList, CloneMakesNewActionsWithTheSameDefinition) {
    CapitolList list(2);
    list[0] = movie("cap1part1");
    list[1] = game("cap1game1", ActionSubType::NONE_BLOCKING_OUTRO);
    CapitolList copy = list.Clone();
    ASSERT_EQ(copy.Length(), 2u);
    EXPECT_EQ(copy[1].ToString(), "cap1game1 - GAME - NONE_BLOCKING_OUTRO");
    EXPECT_NE(copy[0].parser, list[0].parser);
    copy[0].target = "changed";
    EXPECT_EQ(list[0].target, "cap1part1");
    // Indexing past the end throws, whereas getActionAt on a chapter returns null.
    EXPECT_THROW(list[2], std::out_of_range);
}

// An element matches an action by kind and number, so GAME 1 finds index 2 and LESSON 2 finds
// index 3. The placeholder at index 0 gives no element and is passed over.
TEST_F(ActionListTest, ElementsFindTheirActions) {
    ActionList& chapter =
        openChapter({none(), movie("cap1part1"), game("cap1game1"), movie("cap1part2")});
    VirtualElement game1(CapElementType::GAME, 1);
    VirtualElement lesson2(CapElementType::LESSON, 2);
    // Comparing addresses proves that the result refers to the action in the list and is not a
    // copy.
    EXPECT_EQ(&chapter.getActionFromElement(&game1), chapter.getActionAt(2));
    chapter.setCurrentActionFromElement(&lesson2);
    EXPECT_EQ(chapter.currentIndex, 3);
    VirtualElement game5(CapElementType::GAME, 5);
    try {
        chapter.setCurrentActionFromElement(&game5);
        ADD_FAILURE() << "no error";
    } catch (const NuvUtils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Could not find action with same definition as element!");
    }
    // A failed lookup must leave the index where the last successful one put it.
    EXPECT_EQ(chapter.currentIndex, 3);
    EXPECT_THROW(chapter.getActionFromElement(nullptr), NuvUtils::ArgumentError);
}

TEST_F(ActionListTest, PositionsStayInsideTheList) {
    ActionList& chapter = openChapter({movie("cap1part1"), game("cap1game1")});
    EXPECT_EQ(chapter.getActionAt(-1), nullptr);
    EXPECT_EQ(chapter.getActionAt(2), nullptr);
    EXPECT_TRUE(chapter.NextAction());
    EXPECT_FALSE(chapter.NextAction());
    EXPECT_EQ(chapter.currentIndex, 1);
    // An index set past the end is tolerated: CurrentAction falls back to the last action, here at
    // index 1.
    chapter.currentIndex = 5;
    EXPECT_EQ(chapter.CurrentAction(), chapter.getActionAt(1));
    chapter.Reset();
    EXPECT_EQ(chapter.currentIndex, 0);
}

// The chapters are shared static state, and the test relies on starting with none and with index
// -1. AddCapitol returns the position of the new chapter, and an index beyond the two chapters
// gives null instead of an error.
TEST_F(ActionListTest, CurrentChapterFollowsTheIndex) {
    EXPECT_EQ(ActionList::currentChapterIndex(), -1);
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
    EXPECT_EQ(ActionList::AddCapitol({movie("a1")}), 0);
    EXPECT_EQ(ActionList::AddCapitol({movie("b1")}), 1);
    ActionList::currentChapterIndex(1);
    EXPECT_EQ(ActionList::currentChapter(), ActionList::chapters()[1].get());
    ActionList::currentChapterIndex(2);
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
}

}  // namespace
}  // namespace menus_test
