/*
 * Plays seven sample scenes to both of their endings, with a fixed seed for each scene. To win, a
 * test reads the game's current task from its fields, touches the matching objects and waits until
 * touches are accepted again; to lose, it picks something that is known not to match. The result
 * is read from log counts and from the movie the game requests at its end, which over() also uses
 * to stop the loops. Those loops allow more rounds than a win needs, so a game that never ends
 * fails its checks instead of hanging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "src/games/CardBodyGame.h"
#include "src/games/FamilyDifferenceGame.h"
#include "src/games/Fridge.h"
#include "src/games/FruitBox.h"
#include "src/games/FruitJoinGame.h"
#include "src/games/ProtectKidFromRain.h"
#include "src/games/VegetablePicker.h"
#include "tests/src/games/SampleGameFixture.h"

namespace games_test {
namespace {

using namespace NuvUtils::Games;
using engine::GameObject;
using NuvUtils::Visual::ObjectSequence;

// The sample scenes of the second chapter's games, each played to a good end and, in another
// run, to a bad one.
class SampleCap2Games : public SampleGameFixture {
  protected:
    // For spots that have no object of their own to click, such as the empty parts of a picture.
    void touchWorld(engine::Vector3 world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        h.click({screen.x, screen.y});
    }
    bool over() const { return !outros.empty(); }
};

// ---- the cards ----

std::string shownOn(BodyPartController& carousel) {
    return carousel.TempLastItemSpawned()->CurrentChild()->name;
}

TEST_F(SampleCap2Games, TheCardsAreDressedToAGoodEnd) {
    play("cap2game2", 4);
    auto& g = game<CardBodyGame>();
    for (int card = 0; card < 6 && !over(); ++card) {
        h.runFor(1.3f);  // arrows and check button grow in
        // Only one of the two figures is shown per card, and it decides which carousels and which
        // check button are in use.
        bool boy = g.boyParent->activeSelf();
        auto& carousels = boy ? g._boyBodyController : g._girlBodyController;
        // In the order of the carousels, head, body and feet, because the index p below is used
        // for both lists.
        std::vector<std::string> right{g._selectedBody._head->name, g._selectedBody._body->name,
                                       g._selectedBody._foots->name};
        for (size_t p = 0; p < carousels.size(); ++p) {
            // Turns right until the wanted part is shown, at most three times, so a part that
            // never appears leads to a failed count and not to an endless loop.
            for (int turn = 0; turn < 3 && shownOn(*carousels[p]) != right[p]; ++turn) {
                touch(*carousels[p]->_arrowRight);
                // Gives the carousel time to finish its move before the shown part is read again.
                h.runFor(0.6f);
            }
        }
        touch(boy ? *g._boyCheckButton : *g._girlCheckButton);
        // Ends with the next card or with the outro, whichever comes first.
        h.runUntil([&] { return over() || g._canClick; }, 6);
    }
    EXPECT_EQ(h.logs().count("Good selection!"), 4);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o2g.mp4"});
}

TEST_F(SampleCap2Games, ThreeDifferentWrongCardsEndBad) {
    play("cap2game2", 4);
    auto& g = game<CardBodyGame>();
    h.runFor(1.3f);
    bool boy = g.boyParent->activeSelf();
    auto& carousels = boy ? g._boyBodyController : g._girlBodyController;
    // Makes sure the head is wrong. It is not touched again, so every later selection is wrong
    // too, whatever body is shown.
    if (shownOn(*carousels[0]) == g._selectedBody._head->name) {
        touch(*carousels[0]->_arrowLeft);
        h.runFor(0.6f);
    }
    for (int wrong = 0; wrong < 3 && !over(); ++wrong) {
        touch(boy ? *g._boyCheckButton : *g._girlCheckButton);
        if (!over()) {
            // A new body makes the next selection differ from the one just checked.
            touch(*carousels[1]->_arrowRight);
            h.runFor(0.6f);
        }
    }
    // Two, not three: the third wrong card ends the game without this message.
    EXPECT_EQ(h.logs().count("Bad selection!"), 2);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o2b.mp4"});
}

// ---- the vegetables ----

TEST_F(SampleCap2Games, EveryVegetableTaskIsHarvestedToAGoodEnd) {
    play("cap2game3", 6);
    auto& g = game<VegetablePicker>();
    for (int task = 0; task < 5 && !over(); ++task) {
        int t = g.currentVegetablesToAsk;
        int kind = static_cast<int>(g.vegetablesSequences[t]->CurrentChildIndex());
        // The number pictures start at one, so picture index 2 asks for three vegetables.
        int wanted = static_cast<int>(g.numbersSequences[t]->CurrentChildIndex()) + 1;
        for (auto& vegetable : g.vegetables[static_cast<size_t>(kind)]) {
            // Hidden vegetables are passed over, and touching stops as soon as the wanted number
            // is reached.
            if (wanted > 0 && vegetable->activeSelf()) {
                touch(*vegetable);
                --wanted;
            }
        }
        touch(*g.checkButtons[t]);
        h.runUntil([&] { return over() || g.canClick; }, 6);
    }
    EXPECT_EQ(h.logs().count("Good click!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o3g.mp4"});
}

TEST_F(SampleCap2Games, WrongVegetablesEndBad) {
    play("cap2game3", 6);
    auto& g = game<VegetablePicker>();
    // The kind after the wanted one, wrapping around among three: for kind 2 this gives 0.
    int other = (static_cast<int>(g.vegetablesSequences[0]->CurrentChildIndex()) + 1) % 3;
    for (int wrong = 0; wrong < 3; ++wrong) {
        // A different vegetable each round, so no touch falls on one already picked.
        touch(*g.vegetables[static_cast<size_t>(other)][wrong]);
        touch(*g.checkButtons[0]);
    }
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o3b.mp4"});
}

// ---- the fruit box ----

TEST_F(SampleCap2Games, EveryFruitGroupIsCountedToAGoodEnd) {
    play("cap2game4", 8);
    auto& g = game<FruitBox>();
    for (int stage = 0; stage < 4 && !over(); ++stage) {
        // Group index i needs i + 1 squares: at index 2 the squares 0, 1 and 2 are touched.
        for (int i = 0; i <= g.currentFruitParentIndex; ++i) {
            touch(g.squares[static_cast<size_t>(i)]->gameObject());
        }
        touch(*g.checkButton);
        h.runUntil([&] { return over() || g.canClick; }, 6);
    }
    EXPECT_EQ(h.logs().count("Good click!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o4g.mp4"});
}

TEST_F(SampleCap2Games, WrongCountsOfSquaresEndBad) {
    play("cap2game4", 8);
    auto& g = game<FruitBox>();
    for (int wrong = 0; wrong < 3; ++wrong) {
        // The first check is made with no square touched at all. Before the later ones every
        // square is touched, which does not fit the group's count either.
        if (wrong > 0) {
            for (const auto& square : g.squares) {
                touch(square->gameObject());
            }
        }
        touch(*g.checkButton);
    }
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o4b.mp4"});
}

// ---- the storm ----

TEST_F(SampleCap2Games, TheChildUnderEveryStormIsProtectedToAGoodEnd) {
    play("cap2game5", 10);
    auto& g = game<ProtectKidFromRain>();
    for (int cycle = 0; cycle < 8 && !over(); ++cycle) {
        int storm = g.currentCloud();
        for (const auto& kid : g._spawnedKids) {
            if (kid->_kidID == storm) {
                // One touch per storm, because a second one would close the umbrella again.
                touch(kid->gameObject());
            }
        }
        // The last right answer is not followed by another cloud, so reaching _toAsk has to end
        // this wait as well.
        h.runUntil([&] { return over() || g.currentCloud() != storm || g._asked == g._toAsk; }, 8);
        // Lets a running strike pass, so the next round does not read the cloud of the old one.
        h.runUntil([&] { return over() || !g._lightningActive; }, 8);
        h.step();
    }
    EXPECT_EQ(h.logs().count("GOOD!"), 5);
    EXPECT_EQ(h.logs().count("GAME DONE!"), 1);
    EXPECT_EQ(h.logs().count("BAD!"), 0);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o5g.mp4"});
}

TEST_F(SampleCap2Games, ChildrenLeftInTheRainEndBad) {
    play("cap2game5", 10);
    // Nobody touches anything, so each strike hits a closed umbrella. Two losses are logged as
    // BAD! and the third as the lost game.
    EXPECT_TRUE(h.runUntil([&] { return over(); }, 25));
    EXPECT_EQ(h.logs().count("BAD!"), 2);
    EXPECT_EQ(h.logs().count("GAME LOST!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o5b.mp4"});
}

// ---- the differences ----

TEST_F(SampleCap2Games, EveryDifferenceOfEveryFamilyIsFoundToAGoodEnd) {
    play("cap2game6", 12);
    auto& g = game<FamilyDifferenceGame>();
    for (int stage = 0; stage < 4 && !over(); ++stage) {
        // Every target of the current family is touched in turn; the last one completes the match
        // and the game moves on.
        for (const auto& difference : g._differenceTargets) {
            touch(difference->gameObject());
        }
        h.runUntil([&] { return over() || g._canClick; }, 6);
    }
    EXPECT_EQ(h.logs().count("Match Done!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o6g.mp4"});
}

TEST_F(SampleCap2Games, MissesOnTheRightPictureEndBadAndTheLeftOneIsFree) {
    play("cap2game6", 12);
    // A point on the left picture, which must cost no life.
    touchWorld({-4.35f, -0.6f, 0});
    EXPECT_EQ(lifeCount(), 3);
    for (int miss = 0; miss < 3; ++miss) {
        // The same empty point on the right picture each time; repeated misses there count again.
        touchWorld({1.0f, -3.4f, 0});
    }
    EXPECT_EQ(h.logs().count("GAME LOST!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o6b.mp4"});
}

// ---- the fruit pairs ----

GameObject* spawnedNamed(FruitJoinGame& g, const std::string& name) {
    // Entries can be empty, so each is tested before its name is read. Returns null when no fruit
    // has the name, and callers that dereference the result rely on the fruit being there.
    for (const auto& fruit : g._spawnedFruits) {
        if (fruit && fruit->name == name) {
            return fruit.get();
        }
    }
    return nullptr;
}

TEST_F(SampleCap2Games, EveryFruitIsJoinedWithItsHalfToAGoodEnd) {
    play("cap2game7", 14);
    auto& g = game<FruitJoinGame>();
    for (int stage = 0; stage < 4 && !over(); ++stage) {
        // The ids are copied before the first touch, so the list is not being walked while the
        // touches below can change it.
        std::vector<std::string> ids;
        for (const auto& fruit : g._spawnedFruits) {
            if (fruit->name.ends_with("_intreg")) {
                ids.push_back(FruitJoinGame::fruitId(*fruit));
            }
        }
        for (const std::string& id : ids) {
            touch(*spawnedNamed(g, id + "_intreg"));
            touch(*spawnedNamed(g, id + "_jumatate"));
        }
        // A new stage is ready once six fruits, three wholes and three halves, are out and touches
        // are accepted. Three stages of three pairs give the nine GOOD! messages.
        h.runUntil(
            [&] {
                return over() ||
                       (g._canClick && !g._spawnedFruits.empty() && g._spawnedFruits.size() == 6);
            },
            6);
    }
    EXPECT_EQ(h.logs().count("GOOD!"), 9);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o7g.mp4"});
}

TEST_F(SampleCap2Games, WrongFruitPairsEndBad) {
    play("cap2game7", 14);
    auto& g = game<FruitJoinGame>();
    std::vector<GameObject*> wholes;
    std::vector<GameObject*> halves;
    for (const auto& fruit : g._spawnedFruits) {
        (fruit->name.ends_with("_intreg") ? wholes : halves).push_back(fruit.get());
    }
    for (int wrong = 0; wrong < 3; ++wrong) {
        GameObject* whole = wholes[0];
        GameObject* half = halves[0];
        // If the first half belongs to this whole, the second one is taken, which belongs to
        // another fruit. The same wrong pair is then tried three times.
        if (FruitJoinGame::fruitId(*whole) == FruitJoinGame::fruitId(*half)) {
            half = halves[1];
        }
        touch(*whole);
        touch(*half);
    }
    EXPECT_EQ(h.logs().count("Bad!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o7b.mp4"});
}

// ---- the fridge ----

TEST_F(SampleCap2Games, EveryShoppingListEndsInTheBasketToAGoodEnd) {
    play("cap2game8", 16);
    auto& g = game<Fridge>();
    for (int find = 0; find < 12 && !over(); ++find) {
        // The list picture and the product use the same look index for the same item, so equal
        // indices mean a match.
        uint32_t wanted =
            g.itemsOnList[static_cast<size_t>(g.currentListItemIndex)]->CurrentChildIndex();
        for (const auto& product : g.items[static_cast<size_t>(g.currentProductsIndex)]) {
            if (product->CurrentChildIndex() == wanted) {
                touch(product->gameObject());
                // One product is enough. The touch can also move the game to its next item, for
                // which this wanted index no longer holds.
                break;
            }
        }
        h.runUntil([&] { return over() || g.canClick; }, 6);
    }
    EXPECT_EQ(h.logs().count("Good click!"), 9);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o8g.mp4"});
}

TEST_F(SampleCap2Games, WrongProductsEndBad) {
    play("cap2game8", 16);
    auto& g = game<Fridge>();
    // Read once: a wrong pick does not move the list on, so the wanted product stays the same.
    uint32_t wanted = g.itemsOnList[0]->CurrentChildIndex();
    for (const auto& product : g.items[0]) {
        // Stops touching after the outro request, since the shelf may hold more wrong products
        // than there are lives.
        if (!over() && product->CurrentChildIndex() != wanted) {
            touch(product->gameObject());
        }
    }
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o8b.mp4"});
}

}  // namespace
}  // namespace games_test
