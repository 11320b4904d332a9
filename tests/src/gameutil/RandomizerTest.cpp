/*
 * Checks a Randomizer, which draws ints from a range with both ends included, together with the
 * two rules that decide which numbers it may give. A draw with false consults the randomizer's own
 * rule and records the number there, while a draw with true leaves the rule alone. The default
 * rule gives each number once per cycle and then either throws or resets itself; SemiRandom just
 * keeps the previous number from coming straight back. Since draws come from the shared
 * engine::Random, tests seed it where the sequence matters and often repeat over many seeds. The
 * last two tests drive the rules directly, without a Randomizer.
 */
#include "src/gameutil/Randomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

namespace {

using namespace NuvUtils::GameUtil;
using namespace NuvUtils::GameUtil::RandomizerRules;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Both texts are compared character for character, so a change of wording in the Randomizer has to
// be made here as well.
constexpr const char* kExhausted = "No more numbers left, should use randomRule.Reset maybe?";
constexpr const char* kAutoReset = "No more numbers left, auto reseting!";

class RandomizerTest : public ::testing::Test {
  protected:
    // Draws through the randomizer's own rule, since false is passed. An exception from an
    // exhausted rule is not caught here and ends the test that called it.
    std::vector<int> draw(Randomizer& r, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(r.getRandom(false));
        }
        return out;
    }

    engine::testing::Harness h;
};

TEST_F(RandomizerTest, DefaultRuleGivesEveryNumberOnceThenFailsWithoutAutoReset) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Reseeding per pass tries different orders, so the result does not hang on one lucky
        // sequence.
        engine::Random::InitState(seed);
        Randomizer r(0, 3, false);
        EXPECT_THAT(draw(r, 4), UnorderedElementsAre(0, 1, 2, 3)) << "seed " << seed;
        try {
            r.getRandom(false);
            FAIL() << "fifth draw should fail";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), kExhausted);
        }
        // The rule stays exhausted: the next draw fails the same way.
        EXPECT_EQ(r.randomRule->getNumbersLeft(), 0);
        EXPECT_THROW(r.getRandom(false), std::runtime_error);
    }
}

TEST_F(RandomizerTest, AutoResetLogsAndStartsANewCycle) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        h.logs().clear();
        Randomizer r(0, 3, true);
        std::vector<int> first = draw(r, 4);
        // The fourth draw takes the last number but does not reset yet. The reset and its message
        // come with the fifth draw, when nothing is left to give.
        EXPECT_TRUE(h.logs().entries().empty());
        std::vector<int> second = draw(r, 4);
        EXPECT_THAT(first, UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_THAT(second, UnorderedElementsAre(0, 1, 2, 3));
        // Eight draws over four numbers cross the end of a cycle once, hence a single message.
        EXPECT_THAT(h.logs().messages(engine::LogType::Log), ElementsAre(kAutoReset));
    }
}

TEST_F(RandomizerTest, FreshSemiRandomOverZeroAndOneAlternatesStartingWithOne) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(0, 1, false);
        // A new SemiRandom starts with 0 as its blocked value, so 1 is the one number open to the
        // first draw. After that each draw blocks itself and leaves the other number.
        EXPECT_THAT(draw(r, 6), ElementsAre(1, 0, 1, 0, 1, 0)) << "seed " << seed;
    }
}

TEST_F(RandomizerTest, SemiRandomAfterResetMayStartWithEither) {
    std::set<int> firsts;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(0, 1, false);
        r.getRandom(false);
        // Reset lifts the block altogether, including the one on the starting 0, so the next draw
        // may be either number. Collecting the results over 40 seeds shows both.
        r.randomRule->Reset();
        firsts.insert(r.getRandom(false));
    }
    EXPECT_THAT(firsts, UnorderedElementsAre(0, 1));
}

TEST_F(RandomizerTest, SemiRandomNeverRepeatsTheLastNumber) {
    engine::Random::InitState(7);
    Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(1, 3, false);
    std::vector<int> drawn = draw(r, 200);
    for (size_t i = 1; i < drawn.size(); ++i) {
        ASSERT_NE(drawn[i], drawn[i - 1]) << "at " << i;
    }
    EXPECT_THAT(std::set<int>(drawn.begin(), drawn.end()), UnorderedElementsAre(1, 2, 3));
}

TEST_F(RandomizerTest, UnruledDrawNeitherAsksNorChangesTheRule) {
    engine::Random::InitState(3);
    Randomizer r(0, 2, false);
    // Uses up all three numbers, so that the draws below would throw if they asked the rule.
    draw(r, 3);
    ASSERT_FALSE(r.randomRule->hasNumbersLeft());
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(r.getRandom(true));
    }
    EXPECT_THAT(seen, UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 0);

    Randomizer fresh(0, 2, false);
    fresh.getRandom(true);
    // An unruled draw is not recorded either: all three numbers are still left after it.
    EXPECT_EQ(fresh.randomRule->getNumbersLeft(), 3);
}

TEST_F(RandomizerTest, SameSeedRepeatsTheDraws) {
    auto run = [this] {
        engine::Random::InitState(99);
        Randomizer r(1, 50, true);
        // Sixty draws from fifty numbers run past an automatic reset, so the repeatability covers
        // the second cycle too.
        return draw(r, 60);
    };
    EXPECT_EQ(run(), run());
}

TEST_F(RandomizerTest, ConstructorsSetTheRange) {
    // A collection stands for its index range: five elements give 0 to 4.
    const std::vector<int> five(5);
    struct Case {
        Randomizer r;
        int min, max;
    };
    std::vector<Case> cases = {
        {Randomizer(five, false), 0, 4},
        {Randomizer(five, std::make_shared<SemiRandom>(0, 4), false), 0, 4},
        {Randomizer(-3, 2, false), -3, 2},
        {Randomizer(NumberRange(4, 9), false), 4, 9},
        {Randomizer(NumberRange(4, 9), std::make_shared<SemiRandom>(4, 9), true), 4, 9},
        {Randomizer::CreateRandomizer<DefaultRandomRule>(five, false), 0, 4},
        {Randomizer::CreateRandomizer<SemiRandom>(NumberRange(10, 12), false), 10, 12},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.r.Min(), c.min);
        EXPECT_EQ(c.r.Max(), c.max);
        for (int i = 0; i < 50; ++i) {
            // Passing true keeps the rules out of it. Fifty ruled draws would exhaust the
            // five-number default rule, which has no auto reset.
            int n = c.r.getRandom(true);
            EXPECT_GE(n, c.min);
            EXPECT_LE(n, c.max);
        }
    }
    EXPECT_EQ(cases[0].r.randomRule->getNumbersLeft(), 5);
    // Both ends count, so 4 to 9 holds 9 - 4 + 1 = 6 numbers.
    EXPECT_EQ(cases[3].r.randomRule->getNumbersLeft(), 6);
    EXPECT_TRUE(cases[4].r.autoReset);
    EXPECT_FALSE(cases[3].r.autoReset);
}

TEST_F(RandomizerTest, FactoryBuildsTheRuleFromTheRandomizersRange) {
    Randomizer semi = Randomizer::CreateRandomizer<SemiRandom>(5, 9, false);
    auto* rule = dynamic_cast<SemiRandom*>(semi.randomRule.get());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->min, 5);

    Randomizer def = Randomizer::CreateRandomizer<DefaultRandomRule>(std::vector<char>(7), false);
    auto* counting = dynamic_cast<DefaultRandomRule*>(def.randomRule.get());
    ASSERT_NE(counting, nullptr);
    // Seven elements give the range 0 to 6, from which the factory built a rule with seven
    // numbers; the element type plays no part.
    EXPECT_EQ(counting->initialNrLeft, 7);
}

TEST_F(RandomizerTest, GivenRuleIsSharedWithTheCaller) {
    auto rule = std::make_shared<DefaultRandomRule>(0, 1);
    Randomizer r(0, 1, rule, false);
    int n = r.getRandom(false);
    // The randomizer holds the same rule object as the caller, so a number drawn through r shows
    // up as blocked here.
    EXPECT_TRUE(rule->IsBlocked(n));
    EXPECT_EQ(rule->getLastBlock(), n);
}

TEST_F(RandomizerTest, ExplicitRuleBlocksWhileOwnRuleDecidesExhaustion) {
    engine::Random::InitState(5);
    Randomizer r(0, 1, false);
    DefaultRandomRule other(0, 1);
    other.addBlock(0);
    for (int i = 0; i < 20; ++i) {
        // With 0 blocked, 1 is the one number this rule can let through. It is released before
        // each draw because a block left on it would leave nothing to give.
        other.removeBlock(1);
        EXPECT_EQ(r.getRandom(other), 1);
    }
    // The own rule was not touched by those draws.
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 2);

    // Exhausts the randomizer's own rule. The draw below then fails although the rule passed in
    // has both numbers free.
    draw(r, 2);
    DefaultRandomRule free(0, 1);
    try {
        r.getRandom(free);
        FAIL() << "own rule is exhausted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), kExhausted);
    }
    // The failure comes before anything is recorded in the rule passed in.
    EXPECT_TRUE(free.asked.empty());
}

TEST_F(RandomizerTest, CopyHasItsOwnRuleState) {
    engine::Random::InitState(11);
    Randomizer original(0, 3, false);
    original.getRandom(false);
    Randomizer copy = original;
    draw(copy, 3);
    EXPECT_EQ(copy.randomRule->getNumbersLeft(), 0);
    // One draw left 3 of 4 numbers in the original. The copy took those three and went to 0, while
    // the original stayed at 3, so the rule was copied and not shared.
    EXPECT_EQ(original.randomRule->getNumbersLeft(), 3);
}

TEST_F(RandomizerTest, RuleThatBlocksTheWholeRangeFailsInsteadOfSpinning) {
    Randomizer single = Randomizer::CreateRandomizer<SemiRandom>(7, 7, false);
    EXPECT_EQ(single.getRandom(false), 7);
    // After the first draw 7 is blocked and is also the whole range. SemiRandom reports numbers
    // left regardless, so the draw itself has to notice that no candidate remains.
    EXPECT_THROW(single.getRandom(false), std::runtime_error);
}

TEST_F(RandomizerTest, DrawsReachTheTopOfTheIntRange) {
    constexpr int top = std::numeric_limits<int>::max();
    // The upper end is the largest int, so computing an exclusive bound as max + 1 in int would
    // overflow.
    Randomizer r(top - 1, top, false);
    EXPECT_THAT(draw(r, 2), UnorderedElementsAre(top - 1, top));
}

TEST_F(RandomizerTest, ReleasingANumberThatIsNotBlockedFreesNothing) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        Randomizer r(0, 2, false);
        IRandomizerRule<int>& rule = *r.randomRule;
        const int first = r.getRandom(false);
        rule.removeBlock(first);  // a real release
        rule.removeBlock(first);  // released already
        rule.removeBlock(7);      // never drawn, outside the range
        // The count goes from 3 to 2 with the draw and back to 3 with the first release. If the
        // other two releases counted, it would read 5 and the rule would promise numbers it cannot
        // give.
        EXPECT_EQ(rule.getNumbersLeft(), 3);
        // A full round of the range, then the rule is exhausted as it should be.
        EXPECT_THAT(draw(r, 3), UnorderedElementsAre(0, 1, 2));
        EXPECT_FALSE(rule.hasNumbersLeft());
        try {
            r.getRandom(false);
            // ADD_FAILURE does not return from the test, unlike FAIL, so the remaining seeds still
            // run.
            ADD_FAILURE() << "the rule is exhausted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), kExhausted);
        }
    }
}

TEST(DefaultRandomRule, BlockBookkeeping) {
    DefaultRandomRule rule(10, 14);
    EXPECT_EQ(rule.getNumbersLeft(), 5);
    // Before the first block this reads 0, even though 0 lies outside 10 to 14.
    EXPECT_EQ(rule.getLastBlock(), 0);

    rule.addBlock(12);
    rule.addBlock(13);
    rule.addBlock(12);  // already blocked: no change
    EXPECT_EQ(rule.getNumbersLeft(), 3);
    EXPECT_EQ(rule.getLastBlock(), 13);
    EXPECT_THAT(rule.asked, ElementsAre(12, 13));

    rule.removeBlock(13);
    EXPECT_FALSE(rule.IsBlocked(13));
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    // Releasing a number gives it back to the count but does not rewind the last block. Reset
    // keeps it as well, as checked below.
    EXPECT_EQ(rule.getLastBlock(), 13);

    rule.Reset();
    EXPECT_TRUE(rule.asked.empty());
    EXPECT_EQ(rule.getNumbersLeft(), 5);
    EXPECT_TRUE(rule.hasNumbersLeft());
    EXPECT_EQ(rule.getLastBlock(), 13);
}

TEST(SemiRandom, BlocksOnlyTheLastNumber) {
    SemiRandom rule(3, 8);
    EXPECT_TRUE(rule.IsBlocked(0));  // starting value
    rule.addBlock(5);
    EXPECT_TRUE(rule.IsBlocked(5));
    EXPECT_FALSE(rule.IsBlocked(0));
    EXPECT_EQ(rule.getLastBlock(), 5);
    // The argument does not matter to this rule: releasing 7 lifts the block on 5.
    rule.removeBlock(7);
    EXPECT_FALSE(rule.IsBlocked(5));
    // The blocked number is held in asked itself. Lifting the block sets it to 2, one below the
    // minimum of 3, which no draw from the range can match.
    EXPECT_EQ(rule.asked, 2);
    EXPECT_EQ(rule.getLastBlock(), 5);
    rule.addBlock(4);
    rule.Reset();
    EXPECT_EQ(rule.asked, 2);
    EXPECT_TRUE(rule.hasNumbersLeft());
    // This rule does not count down, so it reports the largest int as numbers left.
    EXPECT_EQ(rule.getNumbersLeft(), std::numeric_limits<int>::max());
}

}  // namespace
