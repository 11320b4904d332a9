/*
 * Tests the chapter screen, which matches the actions of the open chapter with clickable elements
 * in the scene, and the components that work out what an element is from its name. open() sets the
 * chapter and its current index, loads the scene and steps it once, so the screen starts with that
 * chapter in place. Clicks then change the selected element, and playing it moves the chapter's
 * index and navigates. The last two tests use the resolver and the elements without a chapter
 * screen.
 */
#include "src/menus/CapitolInterface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventSystem.h"
#include "src/menus/CapButtonResolver.h"
#include "src/menus/InterfaceIndicator.h"
#include "tests/src/menus/MenusFixture.h"

namespace menus_test {
namespace {

using namespace NuvUtils::Interface;
namespace Events = NuvUtils::Events;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The chapter screen of one chapter: elements part1, game1, part2 (named so that they
// describe themselves), an indicator with a lesson and a game marker, back and play buttons.
class CapitolInterfaceTest : public MenusFixture {
  protected:
    CapitolInterfaceTest() {
        // The scene is built anew at each load and reads skipNoneVisual at that moment, so the
        // flag must be set before open().
        h.registerScene("Interface_Capitol", [this](engine::Scene&) { buildScreen(); });
    }

    void buildScreen() {
        addCamera();
        GameObject& screenObject = GameObject::Create("Screen");
        CapitolInterface& screen = screenObject.AddComponent<CapitolInterface>();
        GameObject& root = GameObject::Create("Chapter1");
        // The chapter starts hidden, so finding it after open() shows that the screen switched it
        // on.
        root.SetActive(false);
        // The elements end up at x = -3, 0 and 3. The tests compare the indicator's position with
        // these values.
        float x = -3;
        for (const char* name : {"part1", "game1", "part2"}) {
            GameObject& element = GameObject::Create(name, &root.transform());
            element.transform().position({x, 0, 0});
            element.AddComponent<Element>().tryToResolve = true;
            x += 3;
        }
        // A child without an Element, which must not turn up in the screen's element list.
        GameObject::Create("decoration", &root.transform());
        GameObject& marker = GameObject::Create("Indicator");
        auto& indicator = marker.AddComponent<InterfaceIndicator>();
        // The order is fixed: the lesson mark comes first, the game mark second.
        indicator.indicators = {&GameObject::Create("LessonMark", &marker.transform()),
                                &GameObject::Create("GameMark", &marker.transform())};
        screen.indicator = &indicator;
        screen.capitols = {&root};
        screen.backButton = &button("Back", {-4, -3, 0});
        screen.playButton = &button("Play", {4, -3, 0});
        screen.skipNoneVisual = skipNoneVisual;
        // Hands the local screen to the member of the same name. The pointer belongs to the loaded
        // scene and is replaced at the next load.
        this->screen = &screen;
    }
    static GameObject& button(const char* name, engine::Vector3 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().position(at);
        go.AddComponent<engine::BoxCollider2D>();
        return go;
    }
    // The index is set before the load because the screen chooses its first selection when it
    // starts. The records are cleared afterwards, so they hold only what the test does next.
    void open(std::vector<InterfaceAction> actions, int index = 0) {
        openChapter(std::move(actions)).currentIndex = index;
        h.loadScene("Interface_Capitol");
        h.step();  // the screen starts
        loaded.clear();
        starts.clear();
    }
    std::string selected() const {
        Element* e = screen->ActiveELement();
        return e ? e->gameObject().name : "none";
    }
    // Takes a mark as shown when Find() returns it, so a mark that is switched off has to be one
    // that Find() doesn't return.
    static bool shown(const char* marker) {
        return GameObject::Find("Indicator/" + std::string(marker)) != nullptr;
    }

    // Null until the scene has been built once.
    CapitolInterface* screen = nullptr;
    bool skipNoneVisual = false;
};

// Index 0 is the first lesson, 1 the game and 2 the second lesson. The tests use these positions
// as the expected current index.
const std::vector<InterfaceAction> kChapter = {movie("cap1part1"), game("cap1game1"),
                                               movie("cap1part2")};

TEST_F(CapitolInterfaceTest, OpeningSelectsTheCurrentActionsElement) {
    open(kChapter, 2);
    EXPECT_TRUE(GameObject::Find("Chapter1") != nullptr);
    std::vector<std::string> names;
    for (Element* e : screen->currentCapitolElements()) {
        names.push_back(e->gameObject().name + ":" + ToString(e->getElementType()) +
                        std::to_string(e->getElementID()));
    }
    EXPECT_THAT(names, ElementsAre("part1:LESSON1", "game1:GAME1", "part2:LESSON2"));
    EXPECT_EQ(selected(), "part2");
    // Index 2 is the second lesson, whose element lies at x = 3, and the indicator has moved
    // there.
    EXPECT_EQ(GameObject::Find("Indicator")->transform().position().x, 3.0f);
    EXPECT_TRUE(shown("LessonMark"));
    EXPECT_FALSE(shown("GameMark"));
    // Lessons come first among equal descriptions; the game element has a circle.
    EXPECT_NE(GameObject::Find("Chapter1/game1")->GetComponent<engine::CircleCollider2D>(),
              nullptr);
    EXPECT_TRUE(GameObject::Find("Chapter1/part1")
                    ->GetComponent<Events::MouseEventSystem>()
                    ->hasDoubleClick);
}

TEST_F(CapitolInterfaceTest, SingleClickSelectsAndDoubleClickPlays) {
    open(kChapter);
    EXPECT_EQ(selected(), "part1");
    ASSERT_TRUE(h.clickObject("Chapter1/game1"));
    EXPECT_EQ(selected(), "game1");
    EXPECT_TRUE(shown("GameMark"));
    EXPECT_FALSE(shown("LessonMark"));
    EXPECT_EQ(GameObject::Find("Indicator")->transform().position().x, 0.0f);
    // Waits longer than the double click time. Without this the selecting click and the next one
    // would count as a pair and start the game too early.
    h.runFor(0.6f);
    EXPECT_THAT(starts, IsEmpty());
    // Two clicks within half a second.
    ASSERT_TRUE(h.clickObject("Chapter1/game1"));
    ASSERT_TRUE(h.clickObject("Chapter1/game1"));
    settle();
    EXPECT_EQ(scene(), "cap1game1");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
}

TEST_F(CapitolInterfaceTest, PlayStartsTheSelectedElementsAction) {
    // Opens on the game and then selects another element, so the movie that starts proves that the
    // selection counts and not the index the screen opened with.
    open(kChapter, 1);
    ASSERT_TRUE(h.clickObject("Chapter1/part2"));
    ASSERT_TRUE(h.clickObject("Play"));
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].targetMovie, "cap1part2.mp4");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 2);
}

TEST_F(CapitolInterfaceTest, PlayOfAnElementWithoutActionRaisesAndStartsNothing) {
    open({movie("cap1part1"), movie("cap1part2")});
    // The chapter has two lessons and no game, so this element has no action behind it. It is
    // selected directly, and the later settle() shows that no navigation was left waiting.
    screen->ActiveELement(GameObject::Find("Chapter1/game1")->GetComponent<Element>());
    EXPECT_THROW(screen->handlePlay(nullptr, Events::MouseEventType::CLICK),
                 NuvUtils::ArgumentError);
    settle();
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_EQ(scene(), "Interface_Capitol");
    // Other event types do nothing at all.
    screen->handlePlay(nullptr, Events::MouseEventType::DOWN);
}

TEST_F(CapitolInterfaceTest, BackAndEscapeReturnToTheMenu) {
    open(kChapter);
    ASSERT_TRUE(h.clickObject("Back"));
    settle();
    EXPECT_EQ(scene(), "Interface");
    // The first half left the screen, so the chapter and its scene are opened again for the key.
    open(kChapter);
    h.pressKey(engine::KeyCode::Escape);
    settle();
    EXPECT_EQ(scene(), "Interface");
}

// Reached with no chapter open (the song scene's back button does that from the menu): the
// screen has nothing to show, but back must still lead out of it.
TEST_F(CapitolInterfaceTest, WithoutAnOpenChapterBackStillReturnsToTheMenu) {
    ActionList::currentChapterIndex(-1);
    h.loadScene("Interface_Capitol");
    h.step();
    ASSERT_TRUE(h.clickObject("Back"));
    settle();
    EXPECT_EQ(scene(), "Interface");
}

TEST_F(CapitolInterfaceTest, NonVisualActionsAreSkippedWhenAsked) {
    skipNoneVisual = true;
    open({movie("cap1part1", ActionSubType::NON_VISUAL), movie("cap1part2"), game("cap1game1")});
    EXPECT_EQ(selected(), "part2");
    // The selection rests on the lesson at index 1, while the chapter's own index has gone on to
    // 2. The two values are checked separately for this reason.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 2);
}

TEST_F(CapitolInterfaceTest, OnlyNonVisualActionsLeaveNothingSelected) {
    skipNoneVisual = true;
    open({movie("cap1part1", ActionSubType::NON_VISUAL),
          movie("cap1part2", ActionSubType::NON_VISUAL)});
    // With all actions passed over there is no active element, and selected() reports its null
    // pointer as "none".
    EXPECT_EQ(selected(), "none");
}

TEST_F(CapitolInterfaceTest, EmptyChapterSelectsTheFirstLesson) {
    open({});
    EXPECT_EQ(selected(), "part1");
}

TEST_F(MenusFixture, CapButtonResolverNumbersLessonsAndGamesAlternately) {
    GameObject& root = GameObject::Create("Chapter2");
    // The children are out of order and one has no number, so the result can't come from their
    // order in the scene.
    for (const char* name : {"3", "1", "note", "4", "2"}) {
        GameObject::Create(name, &root.transform());
    }
    root.AddComponent<CapButtonResolver>();
    std::vector<std::string> made;
    for (const char* name : {"1", "2", "3", "4"}) {
        GameObject* child = root.findChild(name);
        Element* e = child->GetComponent<Element>();
        ASSERT_NE(e, nullptr) << name;
        bool box = child->GetComponent<engine::BoxCollider2D>() != nullptr;
        bool circle = child->GetComponent<engine::CircleCollider2D>() != nullptr;
        made.push_back(std::string(name) + "=" + ToString(e->type) + std::to_string(e->ElementID) +
                       (box ? " box" : "") + (circle ? " circle" : ""));
    }
    // Odd names become lessons and even ones games, each kind counted from 1: 3 is the second
    // lesson and 4 the second game. Lessons get a box and games a circle.
    EXPECT_THAT(made,
                ElementsAre("1=LESSON1 box", "2=GAME1 circle", "3=LESSON2 box", "4=GAME2 circle"));
    EXPECT_EQ(root.findChild("note")->GetComponent<Element>(), nullptr);
    // The elements were ready before this step. The step is needed for the resolver to be gone
    // from the object.
    h.step();
    EXPECT_EQ(root.GetComponent<CapButtonResolver>(), nullptr);
}

TEST_F(MenusFixture, ElementsDescribeThemselvesFromTheirNames) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The names cover a lesson, a game under two words, both kinds in one name, no known word, and
    // a game without a number. With both kinds the type ends as a game but both colliders are
    // added.
    for (Case c : {Case{"Lesson3", "LESSON3 box"}, Case{"joc2", "GAME2 circle"},
                   Case{"part_game5", "GAME5 box circle"}, Case{"other", "LESSON7"},
                   Case{"GAMEx", "GAME7 circle"}}) {
        GameObject& go = GameObject::Create(c.name);
        Element& e = go.AddComponent<Element>();
        // Stands out as the number that remains when the name gives none: "other" and "GAMEx" keep
        // 7, while "joc2" replaces it with 2.
        e.ElementID = 7;
        e.tryToResolve = true;
        h.step();
        e.resolveFromName();  // once only
        // Counting exactly one also catches a second collider added by the repeated call.
        bool box = go.GetComponents<engine::BoxCollider2D>().size() == 1;
        bool circle = go.GetComponents<engine::CircleCollider2D>().size() == 1;
        EXPECT_EQ(std::string(ToString(e.type)) + std::to_string(e.ElementID) +
                      (box ? " box" : "") + (circle ? " circle" : ""),
                  c.expected)
            << c.name;
        EXPECT_FALSE(e.tryToResolve);
    }
}

}  // namespace
}  // namespace menus_test
