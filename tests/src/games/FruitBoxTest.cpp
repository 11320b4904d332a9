/*
 * Plays the fruit box game, in which as many squares must be marked as the shown group has fruits
 * before the check button is pressed. The build helper creates the table, the groups, the squares
 * and the button and runs the first frame. Tests read the shown group with group(), mark squares
 * with touchSquares and hand in the answer with check, then look at the log, the lives and the
 * outro. The order of the groups is drawn, so answers are worked out from group().
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/FruitBox.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::FruitBox;
using NuvUtils::Visual::ObjectSequence;

// `groups` fruit groups (group p holds p + 1 fruits) over `kinds` fruit kinds, three squares
// "Square<i>" (empty look and one mark per group), the button "Check"; three lives.
class FruitBoxTest : public GamesFixture {
  protected:
    void build(int groups = 3, int kinds = 3) {
        play([=] {
            lives(3);
            auto& game = GameObject::Create("Game").AddComponent<FruitBox>();
            auto fruit = [kinds](GameObject& parent, const std::string& name) -> ObjectSequence& {
                auto& object = child(parent, name);
                std::vector<GameObject*> looks;
                for (int k = 0; k < kinds; ++k) {
                    looks.push_back(&child(object, "kind" + std::to_string(k)));
                }
                return sequence(object, looks);
            };
            auto& table = GameObject::Create("Table");
            game.fruitsOnTable = {&fruit(table, "Fruit0"), &fruit(table, "Fruit1")};
            for (int p = 0; p < groups; ++p) {
                auto& group = GameObject::Create("Group" + std::to_string(p));
                for (int i = 0; i <= p; ++i) {
                    // The sequences are not handed to the game; it gets only the group object and
                    // has to find the fruits below it.
                    fruit(group, "Fruit" + std::to_string(i));
                }
                game.fruitsParents.emplace_back(&group);
            }
            for (int i = 0; i < 3; ++i) {
                auto& square =
                    target(nullptr, "Square" + std::to_string(i), {-4.0f + 4.0f * i, -2, 0});
                // Index 0 is the empty look, so the mark of group p sits at index p + 1.
                std::vector<GameObject*> looks{&child(square, "empty")};
                for (int p = 0; p < groups; ++p) {
                    looks.push_back(&child(square, "mark" + std::to_string(p)));
                }
                game.squares.emplace_back(&sequence(square, looks));
            }
            game.checkButton = &target(nullptr, "Check", {7, -4, 0});
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game.lifeHUD = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
        });
        auto* object = GameObject::Find("Game");
        game_ = object ? object->GetComponent<FruitBox>() : nullptr;
    }
    FruitBox& game() { return *game_; }
    int group() { return game().currentFruitParentIndex; }
    // Clicks the squares from 0 upwards, so a second call with the same count takes the marks away
    // again.
    void touchSquares(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(h.clickObject("Square" + std::to_string(i)));
        }
    }
    // Two frames are enough for the answer to be judged and, after a right one, for the next group
    // to be shown.
    void check() {
        ASSERT_TRUE(h.clickObject("Check"));
        h.runFrames(2);
    }
    FruitBox* game_ = nullptr;
};

TEST_F(FruitBoxTest, EveryGroupIsAskedOnceAndTheGameEndsGood) {
    build();
    std::set<int> asked;
    for (int stage = 0; stage < 3; ++stage) {
        int p = group();
        asked.insert(p);
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(game().fruitsParents[other]->activeSelf(), other == p);
        }
        // The fruits of a group are all of different kinds.
        std::set<uint32_t> kinds;
        // Collects the kinds in a set, where equal ones fall together: group 2 must end up with 3
        // entries.
        for (int i = 0; i <= p; ++i) {
            kinds.insert(
                GameObject::Find("Group" + std::to_string(p) + "/Fruit" + std::to_string(i))
                    ->GetComponent<ObjectSequence>()
                    ->CurrentChildIndex());
        }
        EXPECT_EQ(kinds.size(), static_cast<size_t>(p + 1));
        touchSquares(p + 1);
        EXPECT_EQ(game().squares[0]->CurrentChildIndex(), static_cast<uint32_t>(p + 1));
        check();
    }
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(h.logs().count("Good click!"), 3);
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
}

TEST_F(FruitBoxTest, OneFruitIsSolvedByExactlyOneMarkedSquare) {
    struct Case {
        int touches;
        bool good;
    };
    // Touching square 0 twice clears it again.
    const std::vector<Case> cases = {{1, true}, {2, false}, {0, false}, {3, false}};
    for (const Case& c : cases) {
        build(1);
        ASSERT_EQ(group(), 0);
        // The log runs on through all cases of the loop, so each case counts only what was added
        // after its own build.
        int goods = h.logs().count("Good click!");
        int bads = h.logs().count("Bad click!");
        // The case without marks goes through a mark and its removal. If the second click left the
        // mark in place, one square would be marked and the answer would wrongly count as good.
        if (c.touches == 0) {
            touchSquares(1);
            touchSquares(1);
        } else {
            touchSquares(c.touches);
        }
        check();
        EXPECT_EQ(h.logs().count("Good click!") - goods, c.good ? 1 : 0) << c.touches;
        EXPECT_EQ(h.logs().count("Bad click!") - bads, c.good ? 0 : 1) << c.touches;
    }
}

TEST_F(FruitBoxTest, AfterAWrongCheckTheButtonWaitsForAChangeAndTheLastLifeEndsBad) {
    build(1);
    // An answer with no mark is wrong and takes the lives to 2. The second press comes without any
    // change to the squares and must cost nothing.
    check();
    check();
    EXPECT_EQ(lifeCount(), 2);
    touchSquares(2);
    check();
    EXPECT_EQ(lifeCount(), 1);
    // Squares 0 and 1 have to keep their marks after the wrong check. With this one that makes
    // three marks for one fruit; had they been cleared, a single mark would be the right answer.
    ASSERT_TRUE(h.clickObject("Square2"));
    check();
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(h.logs().count("Bad click!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(FruitBoxTest, FewerKindsThanTheLargestGroupGoBackToTheMenu) {
    h.registerScene("Interface", [](engine::Scene&) {});
    // Group 2 holds 3 fruits, but with 2 kinds they can't all differ, so the game must give up.
    build(3, 2);
    EXPECT_EQ(h.logs().count(engine::LogType::Error,
                             "The fruit box game's group 2 needs 3 fruits of different kinds and "
                             "has 3 fruits of 2 kinds"),
              1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
