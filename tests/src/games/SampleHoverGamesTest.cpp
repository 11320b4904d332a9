/*
 * Plays two scenes in which a touch gives the answer and a hovering pointer changes how the answer
 * looks. slotOf() and eaterOf() work out a right or a wrong object from the game's current
 * question, so they have to be called afresh once the question changes. The winning tests record
 * each question before answering it and check the record for repeats. The losing tests follow the
 * hover feedback, a repeated touch on the same wrong answer and the loss of lives down to the bad
 * outro.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "src/games/AnimalFood.h"
#include "src/games/AnimalMouseController.h"
#include "src/games/FindTheRightSquarel.h"
#include "src/games/SquarrelMouseOver.h"
#include "tests/src/games/SampleGameFixture.h"

namespace games_test {
namespace {

using namespace NuvUtils::Games;
using NuvUtils::Visual::ObjectSequence;

class SampleHoverGames : public SampleGameFixture {
  protected:
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    static std::string lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
    // The slot showing the animal at the top, or a slot showing another one.
    static ObjectSequence* slotOf(FindTheRightSquarel& g, bool right, int skip = 0) {
        // `skip` passes over that many fitting slots: right = false with skip = 1 returns the
        // second slot that differs from the animal at the top. The result is null when fewer than
        // skip + 1 slots fit.
        for (const auto& slot : g.bottomSquarrels) {
            bool isRight = static_cast<int>(slot->CurrentChildIndex()) == g.currentSquarrelIndex;
            if (isRight == right && skip-- == 0) {
                return slot.get();
            }
        }
        return nullptr;
    }
    // The animal that eats the food shown, or one that does not.
    static engine::GameObject* eaterOf(AnimalFood& g, bool right, int skip = 0) {
        for (const auto& animal : g.foodTypeButtons) {
            // An animal eats the food when its lowered name occurs inside `lastFoodName`, so an
            // object called "Cow" would match a food name containing "cow". The food name itself
            // is not lowered and has to be in lower case already.
            bool eats = g.lastFoodName.find(lower(animal->name)) != std::string::npos;
            if (eats == right && skip-- == 0) {
                return animal.get();
            }
        }
        return nullptr;
    }
};

// ---- silhouettes ----

TEST_F(SampleHoverGames, SilhouettesEndGoodAfterFiveNeverPuttingTheRightOneInTheSameSlotTwice) {
    play("cap1game6", 41);
    auto& g = game<FindTheRightSquarel>();
    std::vector<int> goodSlots;
    for (int i = 0; i < 8 && outros.empty(); ++i) {
        // Noted before the touch, while the index still belongs to the question on screen.
        goodSlots.push_back(g.goodBottomSquarrelIndex);
        // Every slot is a black silhouette of a different animal.
        std::vector<int> shown;
        for (const auto& slot : g.bottomSquarrels) {
            shown.push_back(static_cast<int>(slot->CurrentChildIndex()));
            auto* renderer = slot->CurrentChild()->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(renderer->color, (engine::Color{0, 0, 0, 0.7f}));
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end());
        touch(slotOf(g, true)->gameObject());
        h.runUntil([&] { return !outros.empty() || g.canClick; }, 5);
    }
    ASSERT_EQ(goodSlots.size(), 5u);
    // Compares neighbours alone: slots 2, 0, 2 pass, while 2, 2 fail. The size check above makes
    // sure there are four pairs to compare.
    for (size_t i = 1; i < goodSlots.size(); ++i) {
        EXPECT_NE(goodSlots[i], goodSlots[i - 1]) << "question " << i;
    }
    EXPECT_EQ(h.logs().count("Good click!"), 5);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o6g.mp4"});
}

TEST_F(SampleHoverGames, SilhouettesLightUnderThePointerUntilTriedAndTheLastLifeStillSoundsBad) {
    play("cap1game6", 42);
    auto& g = game<FindTheRightSquarel>();
    ObjectSequence* wrong = slotOf(g, false, 0);
    auto* over = wrong->GetComponent<SquarrelMouseOver>();
    ASSERT_TRUE(h.hoverObject("Slots/" + wrong->gameObject().name));
    EXPECT_FLOAT_EQ(over->spriteRenderer->color.a, 1);
    // Takes the pointer off the slot, which must fall back from full opacity to the resting 0.7.
    h.movePointer({5, 5});
    EXPECT_FLOAT_EQ(over->spriteRenderer->color.a, 0.7f);

    touch(wrong->gameObject());
    // A tried slot fades to 0.5 and stops reacting to the pointer, which sets it apart from an
    // untried one at 0.7.
    EXPECT_FLOAT_EQ(over->spriteRenderer->color.a, 0.5f);
    EXPECT_FALSE(over->canMouseOver);
    // A second touch on the tried slot must not cost another life.
    touch(wrong->gameObject());
    EXPECT_EQ(lifeCount(), 2);
    h.runFor(0.6f);
    // Skip 1 picks a different wrong slot of the same question; the right answer then leads to the
    // next question, where one more mistake ends the game.
    touch(slotOf(g, false, 1)->gameObject());
    touch(slotOf(g, true)->gameObject());
    h.runUntil([&] { return g.canClick; }, 5);
    touch(slotOf(g, false)->gameObject());
    EXPECT_EQ(outros, std::vector<std::string>{"c1o6b.mp4"});
    EXPECT_EQ(h.logs().count("END GAME BAD!"), 1);
    // The last wrong answer still takes the failure path: its sound, its log line.
    EXPECT_EQ(h.logs().count("Bad click!"), 3);
}

// ---- animal food ----

TEST_F(SampleHoverGames, FoodGoesToEachEaterTwiceWithoutRepeatsToAGoodEnd) {
    play("cap1game7", 51);
    auto& g = game<AnimalFood>();
    std::vector<std::string> foods;
    std::vector<std::string> eaters;
    for (int i = 0; i < 10 && outros.empty(); ++i) {
        h.runUntil([&] { return !outros.empty() || g.canClick; }, 5);
        if (!outros.empty()) {
            break;
        }
        // Food and eater are read before the touch, which may already bring on the next food.
        foods.push_back(g.lastFoodName);
        engine::GameObject* eater = eaterOf(g, true);
        ASSERT_NE(eater, nullptr) << g.lastFoodName;
        eaters.push_back(eater->name);
        touch(*eater);
        // Lets some frames pass, since the wait at the top of the loop would end at once while
        // `canClick` is still true.
        h.runFor(0.1f);
    }
    ASSERT_EQ(foods.size(), 6u);
    auto sorted = foods;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // This log line tells that the game gave up its search for the next food. The same eater may
    // then come twice in a row, so the order is checked just when the line is absent.
    if (!h.logs().contains("Force exited loop with counter: 1001")) {
        for (size_t i = 1; i < eaters.size(); ++i) {
            EXPECT_NE(eaters[i], eaters[i - 1]) << "food " << i;
        }
    }
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o7g.mp4"});
}

TEST_F(SampleHoverGames, FoodShowsShadowsWhileAnswersCountAndEndsBadAfterThreeWrongAnimals) {
    play("cap1game7", 52);
    auto& g = game<AnimalFood>();
    engine::GameObject* wrong = eaterOf(g, false, 0);
    auto* controller = wrong->GetComponent<AnimalMouseController>();
    ASSERT_TRUE(h.hoverObject("Animals/" + wrong->name));
    EXPECT_FALSE(controller->shadow->activeSelf());  // the food is still coming down
    h.runUntil([&] { return g.canClick; }, 5);
    // The pointer leaves and comes back so that the animal is entered anew, now that answers
    // count.
    h.movePointer({5, 5});
    ASSERT_TRUE(h.hoverObject("Animals/" + wrong->name));
    EXPECT_TRUE(controller->shadow->activeSelf());

    touch(*wrong);
    touch(*wrong);
    EXPECT_EQ(lifeCount(), 2);
    // A second wrong animal for the same food does cost a life, unlike the repeated touch on the
    // first one.
    touch(*eaterOf(g, false, 1));
    EXPECT_EQ(lifeCount(), 1);
    touch(*eaterOf(g, true));
    h.runUntil([&] { return g.canClick; }, 5);
    // Looked up again because the food has changed, and `wrong` might be the right eater by now.
    touch(*eaterOf(g, false));
    EXPECT_EQ(outros, std::vector<std::string>{"c1o7b.mp4"});
    EXPECT_EQ(h.logs().count("Bad click!"), 3);
}

}  // namespace
}  // namespace games_test
