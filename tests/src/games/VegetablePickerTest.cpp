/*
 * Builds a small vegetable garden with two tasks in code and checks how picking, checking and
 * losing lives work together. Touches mark vegetables, the check button of the current task judges
 * the marks, and the girl's sequence shows the verdict. Which kind and how many are asked is left
 * to the game; task(), kind() and wanted() read it back, so the tests adapt to the draw. build()
 * has to run before these helpers, because they go through `game_`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/VegetablePicker.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::VegetablePicker;
using NuvUtils::GameUtil::MultiDimensionalObjectArray;

// Two tasks over two kinds; `perKind` vegetables "Garden/K<kind>V<k>" of each kind, each with
// its mark "mark"; numbers 1 to 3; three lives.
class VegetablePickerTest : public GamesFixture {
  protected:
    // Sets up the scene inside play() and looks the component up afterwards. `perKind` may be 0,
    // which gives a garden with two empty rows.
    void build(int perKind = 3) {
        play([=] {
            lives(3);
            auto& game = GameObject::Create("Game").AddComponent<VegetablePicker>();
            auto& girl = GameObject::Create("Girl");
            girl.transform().position({-7, -3, 0});
            // The order matters: girlLook() returns the index, so 0 is waiting, 1 pleased and 2
            // sad.
            game.girlSequence = &sequence(
                girl, {&child(girl, "waiting"), &child(girl, "pleased"), &child(girl, "sad")});
            for (int task = 0; task < 2; ++task) {
                auto& number = GameObject::Create("Number" + std::to_string(task));
                std::vector<GameObject*> digits;
                for (int k = 0; k < 3; ++k) {
                    // The digit at index k reads k + 1, which is why wanted() adds one to the
                    // index.
                    digits.push_back(&child(number, std::to_string(k + 1)));
                }
                game.numbersSequences.emplace_back(&sequence(number, digits));
                auto& kind = GameObject::Create("Kind" + std::to_string(task));
                game.vegetablesSequences.emplace_back(
                    &sequence(kind, {&child(kind, "carrot"), &child(kind, "tomato")}));
                // The check buttons of both tasks lie at the same point, so the one whose turn has
                // not come must be inactive.
                game.checkButtons.emplace_back(
                    &target(nullptr, "Check" + std::to_string(task), {7, -4, 0}));
            }
            auto& garden = GameObject::Create("Garden");
            for (int kind = 0; kind < 2; ++kind) {
                MultiDimensionalObjectArray row(perKind);
                MultiDimensionalObjectArray marks(perKind);
                for (int k = 0; k < perKind; ++k) {
                    // Kind 0 lies in a row at y = 2 and kind 1 at y = -1; with three per kind, x
                    // runs over -4, -2 and 0.
                    auto& vegetable =
                        target(&garden, "K" + std::to_string(kind) + "V" + std::to_string(k),
                               {-4.0f + 2.0f * k, 2.0f - 3.0f * kind, 0});
                    row[k] = &vegetable;
                    // `marks` uses the same indices as `row`, so [kind][k] names a vegetable in
                    // one table and its mark in the other.
                    marks[k] = &child(vegetable, "mark");
                }
                game.vegetables.push_back(row);
                game.checkedVegetables.push_back(marks);
            }
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game.lifeHUD = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
        });
        auto* object = GameObject::Find("Game");
        // Stays null when no "Game" object is left after play(), so game() may be called just
        // where the scene came up.
        game_ = object ? object->GetComponent<VegetablePicker>() : nullptr;
    }
    VegetablePicker& game() { return *game_; }
    int task() { return game().currentVegetablesToAsk; }
    int kind() { return static_cast<int>(game().vegetablesSequences[task()]->CurrentChildIndex()); }
    int wanted() {
        return static_cast<int>(game().numbersSequences[task()]->CurrentChildIndex()) + 1;
    }
    // For example, touch(1, 2) clicks "Garden/K1V2". A failed ASSERT leaves this helper but not
    // the test that called it.
    void touch(int kindIndex, int k) {
        ASSERT_TRUE(
            h.clickObject("Garden/K" + std::to_string(kindIndex) + "V" + std::to_string(k)));
    }
    // Marks `right` vegetables of the asked kind and `other` of the other kind.
    void mark(int right, int other) {
        // Both loops start at vegetable 0, so neither count may exceed `perKind`, and a second
        // call would touch the same vegetables again.
        for (int k = 0; k < right; ++k) {
            touch(kind(), k);
        }
        for (int k = 0; k < other; ++k) {
            // With two kinds, 1 - kind() is the one that was not asked for.
            touch(1 - kind(), k);
        }
    }
    void check() {
        ASSERT_TRUE(h.clickObject("Check" + std::to_string(task())));
        h.runFrames(2);
    }
    int girlLook() { return static_cast<int>(game().girlSequence->CurrentChildIndex()); }
    VegetablePicker* game_ = nullptr;
};

TEST_F(VegetablePickerTest, EveryTaskHarvestedEndsGood) {
    build();
    EXPECT_NE(game().vegetablesSequences[0]->CurrentChildIndex(),
              game().vegetablesSequences[1]->CurrentChildIndex());
    EXPECT_FALSE(game().checkButtons[1]->activeSelf());
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(task(), t);
        EXPECT_EQ(girlLook(), 0);
        // Kind and number are kept before the check, because task() may point to the next task
        // once the harvest is over.
        int asked = kind();
        int count = wanted();
        mark(count, 0);
        // Clicked directly instead of through check(), which would run two more frames before the
        // girl's look is read.
        ASSERT_TRUE(h.clickObject("Check" + std::to_string(t)));
        EXPECT_EQ(girlLook(), 1);
        EXPECT_EQ(h.logs().count("Good click!"), t + 1);
        h.runFor(0.6f);
        // The harvested vegetables went to the girl and left the garden.
        for (int k = 0; k < 3; ++k) {
            auto* vegetable = game().vegetables[asked][k].get();
            // mark() touched vegetables 0 to count - 1. With count = 2, vegetables 0 and 1 must be
            // gone and vegetable 2 still active.
            EXPECT_EQ(vegetable->activeSelf(), k >= count) << "vegetable " << k;
        }
    }
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(VegetablePickerTest, OnlyTheAskedNumberOfTheAskedKindIsRight) {
    struct Case {
        int right;
        int other;
        bool good;
    };
    // The number shows child 2: three vegetables are wanted.
    const std::vector<Case> cases = {{3, 0, true}, {2, 0, false}, {2, 1, false}, {3, 1, false}};
    for (const Case& c : cases) {
        // Each case gets a newly built game with three lives, whereas the log counts are compared
        // with their values from before the check.
        build();
        // Overrides the drawn number so that the table holds for any seed. In the case of 2 + 1
        // the total is three, yet one vegetable is of the wrong kind.
        game().numbersSequences[0]->setCurrentChildIndex(2u);
        int goods = h.logs().count("Good click!");
        int bads = h.logs().count("Bad click!");
        mark(c.right, c.other);
        ASSERT_TRUE(h.clickObject("Check0"));
        EXPECT_EQ(girlLook(), c.good ? 1 : 2);
        EXPECT_EQ(h.logs().count("Good click!") - goods, c.good ? 1 : 0)
            << c.right << "+" << c.other;
        EXPECT_EQ(h.logs().count("Bad click!") - bads, c.good ? 0 : 1) << c.right << "+" << c.other;
        EXPECT_EQ(lifeCount(), c.good ? 3 : 2);
    }
}

TEST_F(VegetablePickerTest, AfterAWrongCheckTheButtonWaitsForAChange) {
    build();
    // Finds a wrong selection for any number from 1 to 3: one too many where the garden has enough
    // (1 gives 2, 2 gives 3), and for 3 one right vegetable plus one of the other kind.
    mark(wanted() + 1 <= 3 ? wanted() + 1 : 1, wanted() + 1 <= 3 ? 0 : 1);
    check();
    // Nothing was touched since the last check, so this one must not cost a life.
    check();
    EXPECT_EQ(lifeCount(), 2);
    // mark() touches at most vegetable 0 of the other kind, so vegetable 2 is a real change and
    // the selection remains wrong.
    touch(1 - kind(), 2);
    check();
    EXPECT_EQ(lifeCount(), 1);
}

TEST_F(VegetablePickerTest, TheLastLifeEndsBad) {
    build();
    // This vegetable of the other kind is left alone from here on and keeps each check wrong.
    // Touching the second one on each pass supplies the change the button waits for.
    touch(1 - kind(), 0);
    for (int tries = 0; tries < 3; ++tries) {
        touch(1 - kind(), 1);
        check();
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game().canClick);
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(VegetablePickerTest, AGardenTooSmallForTheTasksGoesBackToTheMenu) {
    // Registered before the build, since the game loads this scene by itself when it finds the
    // garden too small.
    h.registerScene("Interface", [](engine::Scene&) {});
    build(0);
    EXPECT_EQ(h.logs().countContaining("and the garden has 0"), 1);
    // The message comes during the build, but the change of scene is given 120 frames.
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
