/*
 * Plays the fridge game, in which the products on a list have to be touched in the order of its
 * entries, over three groups of products. The build helper creates groups, list, check marks and
 * basket places and runs the first frame. Tests then read the kind an entry asks for with
 * entryKind, turn it into an object path with productOf and click it with touch. The draw decides
 * which kinds are asked, so the tests work from the entries and not from fixed products.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/Fridge.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::Fridge;
using NuvUtils::Visual::MultiDimensionalSpriteArray;
using NuvUtils::Visual::ObjectSequence;

// Both build's default and productOf rest on this number, so productOf gives the right path only
// in a scene built with the default.
constexpr int kKindsPerGroup = 4;

// Three groups of `kindsPerGroup` product kinds (4); group g holds products "Group<g>/P<k>"
// showing kind 4g + k; two list entries "List<i>" with check marks "Check<i>"; three lives.
class FridgeTest : public GamesFixture {
  protected:
    void build(int kindsPerGroup = kKindsPerGroup) {
        play([=] {
            lives(3);
            auto& game = GameObject::Create("Game").AddComponent<Fridge>();
            const int kinds = 3 * kindsPerGroup;
            // Each look gets its own renderer, because entryColor reads the colour from the look
            // that is currently shown.
            auto kindLooks = [kinds](GameObject& owner) -> ObjectSequence& {
                std::vector<GameObject*> looks;
                for (int k = 0; k < kinds; ++k) {
                    auto& look = child(owner, "kind" + std::to_string(k));
                    look.AddComponent<engine::SpriteRenderer>();
                    looks.push_back(&look);
                }
                return sequence(owner, looks);
            };
            for (int g = 0; g < 3; ++g) {
                auto& group = GameObject::Create("Group" + std::to_string(g));
                MultiDimensionalSpriteArray products(kindsPerGroup);
                for (int k = 0; k < kindsPerGroup; ++k) {
                    // All groups use the same places, x = -6, -3, 0 and 3 for four kinds, so only
                    // one group may be active when a product is clicked.
                    auto& product =
                        target(&group, "P" + std::to_string(k), {-6.0f + 3.0f * k, -2, 0});
                    auto& looks = kindLooks(product);
                    // Kinds are numbered across all groups: with four per group, product 2 of
                    // group 1 shows kind 1 * 4 + 2 = 6.
                    looks.setCurrentChildIndex(g * kindsPerGroup + k);
                    products[k] = &looks;
                }
                game.items.push_back(products);
                game.itemsParents.emplace_back(&group);
                game.indexesForItemsInGroups.push_back(g * kindsPerGroup);
            }
            for (int i = 0; i < 2; ++i) {
                auto& entry = GameObject::Create("List" + std::to_string(i));
                entry.transform().position({6, 3.0f - 1.5f * i, 0});
                game.itemsOnList.emplace_back(&kindLooks(entry));
                game.checkButtons.emplace_back(&GameObject::Create("Check" + std::to_string(i)));
                auto& place = GameObject::Create("Basket" + std::to_string(i));
                place.transform().position({-1.0f + 2.0f * i, -4, 0});
                game.basketTransforms.emplace_back(&place.transform());
            }
            auto& above = GameObject::Create("AboveBasket");
            above.transform().position({0, 0, 0});
            game.aboveBasketPosition = &above.transform();
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game.lifeHUD = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
        });
        auto* object = GameObject::Find("Game");
        game_ = object ? object->GetComponent<Fridge>() : nullptr;
    }
    Fridge& game() { return *game_; }
    int stage() { return game().currentProductsIndex; }
    int entryKind(int entry) {
        return static_cast<int>(
            game().itemsOnList[static_cast<size_t>(entry)]->CurrentChildIndex());
    }
    // The product of the shown group that shows `kind`.
    std::string productOf(int kind) {
        // The reverse of the numbering in build: in stage 1, kind 6 gives 6 % 4 = 2 and so
        // "Group1/P2".
        return "Group" + std::to_string(stage()) + "/P" + std::to_string(kind % kKindsPerGroup);
    }
    // Steps one frame after the click, so that a test can read its result at once. The name hides
    // the fixture's touch for objects.
    void touch(const std::string& path) {
        ASSERT_TRUE(h.clickObject(path));
        h.step();
    }
    engine::Color entryColor(int entry) {
        return game()
            .itemsOnList[static_cast<size_t>(entry)]
            ->CurrentChild()
            ->GetComponent<engine::SpriteRenderer>()
            ->color;
    }
    Fridge* game_ = nullptr;
};

TEST_F(FridgeTest, EveryListOfEveryStageEndsTheGameGood) {
    build();
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(stage(), s);
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(game().itemsParents[g]->activeSelf(), g == s);
        }
        int first = entryKind(0);
        int second = entryKind(1);
        EXPECT_NE(first, second);
        // The asked kinds must come from the shown group, which means kinds 4 to 7 in stage 1.
        EXPECT_GE(first, s * kKindsPerGroup);
        EXPECT_LT(first, (s + 1) * kKindsPerGroup);
        // An entry whose turn has not come is drawn black and half transparent. It gets its full
        // colour once the first product has been dealt with.
        EXPECT_FLOAT_EQ(entryColor(1).r, 0);
        EXPECT_FLOAT_EQ(entryColor(1).a, 0.5f);
        EXPECT_FALSE(game().checkButtons[0]->activeSelf());
        std::string product = productOf(first);
        // Held by reference, because the touch takes the product out of its group and the path no
        // longer leads to it.
        engine::Ref<GameObject> flying = GameObject::Find(product);
        touch(product);
        EXPECT_TRUE(game().checkButtons[0]->activeSelf());
        EXPECT_EQ(flying->transform().parent(), nullptr);
        // By now the product must have reached its basket place, shrunk to 0.3, and the second
        // entry must have become the asked one.
        h.runFor(2.1f);
        EXPECT_NEAR(flying->transform().position().x, game().basketTransforms[0]->position().x,
                    1e-3);
        EXPECT_NEAR(flying->transform().localScale().x, 0.3f, 1e-3);
        EXPECT_FLOAT_EQ(entryColor(1).r, 1);
        EXPECT_FLOAT_EQ(entryColor(1).a, 1);
        touch(productOf(second));
        h.runFor(2.1f);
    }
    // Three stages with two list entries each make six good clicks.
    EXPECT_EQ(h.logs().count("Good click!"), 6);
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

// Touching the second entry's product while the first is asked takes the lives from 3 to 2. From
// then on that product gives neither a good nor a bad click, even when its own entry is asked,
// while the game goes on taking touches.
TEST_F(FridgeTest, AProductTouchedTooEarlyStaysDeadForTheStage) {
    build();
    std::string early = productOf(entryKind(1));
    touch(early);
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_EQ(h.logs().count("Bad click!"), 1);
    touch(early);
    EXPECT_EQ(lifeCount(), 2);
    touch(productOf(entryKind(0)));
    h.runFor(2.1f);
    ASSERT_EQ(game().currentListItemIndex, 1);
    // Its entry has come, and it still does not react.
    touch(early);
    EXPECT_EQ(h.logs().count("Good click!"), 1);
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_TRUE(game().canClick);
}

// Samples the blinking at about 0.3, 0.45 and 0.85 seconds: shown, hidden, shown again. The times
// lie between the switches, so a change of the blink period may need other values here.
TEST_F(FridgeTest, TheAskedEntryBlinks) {
    build();
    GameObject& entry = game().itemsOnList[0]->gameObject();
    h.runFor(0.3f);
    EXPECT_TRUE(entry.activeSelf());
    h.runFor(0.15f);
    EXPECT_FALSE(entry.activeSelf());
    h.runFor(0.4f);
    EXPECT_TRUE(entry.activeSelf());
    EXPECT_TRUE(game().itemsOnList[1]->gameObject().activeSelf());
}

TEST_F(FridgeTest, TheLastLifeEndsBad) {
    build();
    int wrongTouches = 0;
    for (int k = 0; k < kKindsPerGroup && wrongTouches < 3; ++k) {
        // Skips the asked product. Of four products three are wrong, just enough for three lives,
        // and each is touched once because a second touch would cost nothing.
        if (k != entryKind(0) % kKindsPerGroup) {
            touch("Group0/P" + std::to_string(k));
            ++wrongTouches;
        }
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game().canClick);
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    EXPECT_EQ(h.logs().count("Bad click!"), 3);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(FridgeTest, AGroupWithFewerKindsThanTheListGoesBackToTheMenu) {
    h.registerScene("Interface", [](engine::Scene&) {});
    build(1);
    // No error may carry this full text, while the next check wants one message with the common
    // beginning. All three groups have a single kind here, so the game has to stop after its first
    // complaint.
    EXPECT_EQ(
        h.logs().count(engine::LogType::Error,
                       "The fridge game's group 0 needs 2 product kinds and has kinds 0 to 3"),
        0);
    EXPECT_EQ(h.logs().countContaining("The fridge game's group"), 1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
