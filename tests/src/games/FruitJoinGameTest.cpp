/*
 * Plays the fruit joining game, in which the whole and the half of the same fruit have to be
 * touched one after the other. The build helper hands the game switched-off templates and places
 * for them, and the game fills _spawnedFruits with the fruits of a stage. Tests get the ids on
 * screen from stageFruits and click "<id>_whole" and "<id>_jumatate" by name. Joining, fading and
 * changing the stage take time, so they let the harness run before they look at the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/FruitJoinGame.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::FruitDefinition;
using NuvUtils::Games::FruitJoinGame;

// `fruits` fruits "f<i>_whole" and "f<i>_jumatate", two whole places above two half places;
// three lives.
class FruitJoinGameTest : public GamesFixture {
  protected:
    void build(int fruits = 7, int toAsk = 3, int seed = 7) {
        play(
            [=] {
                lives(3);
                auto& game = GameObject::Create("Game").AddComponent<FruitJoinGame>();
                for (int i = 0; i < fruits; ++i) {
                    FruitDefinition fruit;
                    fruit.fruitName = "fruit " + std::to_string(i);
                    auto& whole = target(nullptr, "f" + std::to_string(i) + "_whole", {0, 0, 0});
                    auto& half = target(nullptr, "f" + std::to_string(i) + "_jumatate", {0, 0, 0});
                    whole.SetActive(false);
                    half.SetActive(false);
                    fruit._wholeFruit = &whole;
                    fruit._halfFruit = &half;
                    // Stores a copy of the definition, so both object fields must be set before
                    // this.
                    game._fruitDefintion.push_back(fruit);
                }
                for (int i = 0; i < 2; ++i) {
                    auto& place = GameObject::Create("Whole" + std::to_string(i));
                    place.transform().position({-3.0f + 6.0f * i, 2, 0});
                    game._wholeFruitPositions.emplace_back(&place.transform());
                    auto& halfPlace = GameObject::Create("Half" + std::to_string(i));
                    halfPlace.transform().position({-3.0f + 6.0f * i, -2, 0});
                    game._halfFruitPositions.emplace_back(&halfPlace.transform());
                }
                game._goodFXClip = clip("good");
                game._badFXClip = clip("bad");
                game._toAsk = toAsk;
                game._lifeHud =
                    GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
            },
            seed);
        auto* object = GameObject::Find("Game");
        game_ = object ? object->GetComponent<FruitJoinGame>() : nullptr;
    }
    FruitJoinGame& game() { return *game_; }
    // The ids of the fruits on screen.
    std::vector<std::string> stageFruits() {
        // Each fruit is on screen as a whole and a half. The set joins the two, so four objects
        // give two ids, sorted as text.
        std::set<std::string> ids;
        for (const auto& fruit : game()._spawnedFruits) {
            ids.insert(FruitJoinGame::fruitId(*fruit));
        }
        return {ids.begin(), ids.end()};
    }
    // Runs no further frames after the click, so effects that need time call for h.runFor in the
    // test. The name hides the fixture's touch for objects.
    void touch(const std::string& name) { ASSERT_TRUE(h.clickObject(name)); }
    float alpha(const std::string& name) {
        return GameObject::Find(name)->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    FruitJoinGame* game_ = nullptr;
};

// Three stages of two fruits use six of the seven. The seventh keeps the draw solvable: after f2,
// f3, f4 and f5 only f0 and f1 would be left of six, and they may not meet, but with f6 there is
// still a pair.
TEST_F(FruitJoinGameTest, FruitsZeroAndOneStayApartAndEveryDrawEnds) {
    for (int seed = 1; seed <= 25; ++seed) {
        build(7, 3, seed);
        std::set<std::string> seen;
        for (int stage = 0; stage < 3 && !game().isDead(); ++stage) {
            std::vector<std::string> ids = stageFruits();
            ASSERT_EQ(ids.size(), 2u) << "seed " << seed;
            std::set<std::string> here(ids.begin(), ids.end());
            EXPECT_FALSE(here.count("f0") && here.count("f1")) << "seed " << seed;
            for (const std::string& id : ids) {
                // The insert fails for an id that is already in the set, which shows that a fruit
                // came back in a later stage.
                EXPECT_TRUE(seen.insert(id).second) << id << " again, seed " << seed;
                touch(id + "_whole");
                touch(id + "_jumatate");
            }
            h.runFor(2.2f);
        }
        // The flag is also set after a win, so it means that the game is over and not that the
        // lives are gone.
        EXPECT_TRUE(game().isDead()) << "seed " << seed;
        EXPECT_EQ(outros.back(), "c1o1g.mp4");
    }
}

TEST_F(FruitJoinGameTest, EveryPairOfEveryStageEndsTheGameGood) {
    build();
    for (int stage = 0; stage < 3; ++stage) {
        // The ids are collected once before the loop, so it doesn't matter that joined pairs leave
        // _spawnedFruits during it.
        for (const std::string& id : stageFruits()) {
            touch(id + "_jumatate");
            touch(id + "_whole");
        }
        h.runFor(2.2f);
    }
    EXPECT_EQ(h.logs().count("GOOD!"), 6);
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(FruitJoinGameTest, TouchesWaitWhileTheStageChanges) {
    build();
    for (const std::string& id : stageFruits()) {
        touch(id + "_whole");
        touch(id + "_jumatate");
    }
    h.runFor(0.8f);  // the screen is black and the next stage is built
    // The two joined pairs have left the list, so these four are the fruits of the next stage.
    ASSERT_EQ(game()._spawnedFruits.size(), 4u);
    std::string id = stageFruits()[0];
    touch(id + "_whole");
    touch(id + "_jumatate");
    EXPECT_EQ(h.logs().count("GOOD!"), 2);
    h.runFor(1.3f);
    EXPECT_TRUE(game()._canClick);
    // The ignored touches must not have left a selection behind. Otherwise this touch would
    // deselect the whole fruit, the half would start a new selection and the count would stay at
    // 2.
    touch(id + "_whole");
    touch(id + "_jumatate");
    EXPECT_EQ(h.logs().count("GOOD!"), 3);
}

TEST_F(FruitJoinGameTest, TouchingAFruitAgainDeselectsIt) {
    build();
    std::string id = stageFruits()[0];
    touch(id + "_whole");
    // Lets the fade to half transparency finish before the alpha is read.
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(alpha(id + "_whole"), 0.5f);
    touch(id + "_whole");
    h.runFor(0.3f);
    EXPECT_FALSE(game()._firstFruitSelected);
    EXPECT_FLOAT_EQ(alpha(id + "_whole"), 1);
    // The next touch starts a new selection.
    touch(id + "_jumatate");
    EXPECT_EQ(game()._firstFruitSelected.get(), GameObject::Find(id + "_jumatate"));
    EXPECT_EQ(h.logs().count("GOOD!"), 0);
}

TEST_F(FruitJoinGameTest, HalvesOfDifferentFruitsCostALife) {
    build();
    std::vector<std::string> ids = stageFruits();
    touch(ids[0] + "_jumatate");
    touch(ids[1] + "_jumatate");
    h.runFor(0.3f);
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_EQ(h.logs().count("Bad!"), 1);
    // The clip lasts 0.5 seconds and 0.3 have passed, so it can still be heard.
    EXPECT_TRUE(playing("bad"));
    EXPECT_FALSE(game()._firstFruitSelected);
    EXPECT_FLOAT_EQ(alpha(ids[0] + "_jumatate"), 1);
    EXPECT_FLOAT_EQ(alpha(ids[1] + "_jumatate"), 1);
    EXPECT_EQ(game()._spawnedFruits.size(), 4u);
}

TEST_F(FruitJoinGameTest, TheWholeFruitMovesOntoItsHalfInEitherOrder) {
    for (bool halfFirst : {false, true}) {
        build();
        std::string id = stageFruits()[0];
        // These references turn false once the objects are destroyed, which the end of the loop
        // relies on.
        engine::Ref<GameObject> whole = GameObject::Find(id + "_whole");
        engine::Ref<GameObject> half = GameObject::Find(id + "_jumatate");
        engine::Vector3 halfPlace = half->transform().position();
        touch(id + (halfFirst ? "_jumatate" : "_whole"));
        touch(id + (halfFirst ? "_whole" : "_jumatate"));
        // The pair leaves the list at once, while its objects live on for the movement. The whole
        // must have come down from y = 2 to the half at y = -2 after 0.51 seconds, and both are
        // gone 0.1 seconds later.
        EXPECT_EQ(game()._spawnedFruits.size(), 2u);
        h.runFor(0.51f);
        ASSERT_TRUE(whole && half);
        EXPECT_NEAR(whole->transform().position().y, halfPlace.y, 1e-3) << halfFirst;
        EXPECT_NEAR(half->transform().position().y, halfPlace.y, 1e-3) << halfFirst;
        h.runFor(0.1f);
        EXPECT_FALSE(whole);
        EXPECT_FALSE(half);
    }
}

TEST_F(FruitJoinGameTest, TheLastLifeEndsBad) {
    build();
    std::vector<std::string> ids = stageFruits();
    // A wrong pair stays on screen and doesn't block touches, so the same two fruits can cost all
    // three lives without a wait.
    for (int pair = 0; pair < 3; ++pair) {
        touch(ids[0] + "_whole");
        touch(ids[1] + "_jumatate");
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(h.logs().count("Bad!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(FruitJoinGameTest, TooFewFruitsGoBackToTheMenu) {
    h.registerScene("Interface", [](engine::Scene&) {});
    // Six fruits would just fill three stages of two, but the game asks for one more, 2 * 3 + 1 =
    // 7.
    build(6, 3);
    EXPECT_EQ(
        h.logs().count(engine::LogType::Error, "The fruit joining game needs 7 fruits and has 6"),
        1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
