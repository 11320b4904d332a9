/*
 * Exercises a component that makes random arithmetic exercises from ranges and flags, and its
 * static helper that picks wrong answers near a right one. The flags are set first, Configure then
 * checks them and builds the list of operations, and GenerateCalc draws until an exercise fits or
 * gives up with an empty result. Problems with the settings show up as logged errors, so the tests
 * read the harness log, while the static helper throws. "Trecere" here is a column of the
 * calculation crossing ten, as in 8+5. Where exercises are remembered, small ranges are used so
 * that every possible one can be listed and counted.
 */
#include "src/gameutil/SimpleCalcGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"

namespace {

using engine::LogType;
using NuvUtils::GameUtil::NumberRange;
using NuvUtils::MathUtil::MathOperation;
using NuvUtils::MathUtil::SimpleCalc;
using NuvUtils::MathUtil::SimpleCalcGenerator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SimpleCalcGeneratorTest : public ::testing::Test {
  protected:
    // Generates until `count` exercises came or one generation failed.
    std::vector<SimpleCalc> generate(int count, bool remember = false) {
        std::vector<SimpleCalc> out;
        for (int i = 0; i < count; ++i) {
            std::optional<SimpleCalc> c = gen.GenerateCalc(remember);
            // An empty result means the generation failed. Stopping here lets the size of the list
            // tell how many exercises came, and leaves one failure in the log.
            if (!c) {
                break;
            }
            out.push_back(*c);
        }
        return out;
    }
    std::vector<std::string> errors() { return h.logs().messages(LogType::Error); }

    // Has to stay above gen: members are initialised in order of declaration, and the game object
    // is to be created with the harness already in place.
    engine::testing::Harness h;
    SimpleCalcGenerator& gen =
        engine::GameObject::Create("Calc").AddComponent<SimpleCalcGenerator>();
};

TEST_F(SimpleCalcGeneratorTest, InvalidConfigurationsAreReported) {
    // Each setup changes just the settings that break one rule; the rest keep the component's
    // defaults. The error texts are compared exactly, spelling included.
    struct Case {
        const char* name;
        std::function<void(SimpleCalcGenerator&)> setup;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no operation", [](auto& g) { g.useAddition = false; },
         "Invalid configuration, no operations where selected!"},
        {"must without can",
         [](auto& g) {
             g.canHaveTrecere = false;
             g.mustHaveTrecere = true;
         },
         "Invalid configuration, mustHaveTrecere means canHaveTrecere must be true."},
        {"special without can",
         [](auto& g) {
             g.canHaveTrecere = false;
             g.specialTrecereCheck = true;
         },
         "Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is "
         "true."},
        {"params without special",
         [](auto& g) { g.specialTrecereCheckParams = std::vector<bool>{true}; },
         "Invalid configuration, specialTrecereCheck must be true if specialTrecereCheckParams "
         "is defined."},
        {"special without must",
         [](auto& g) {
             g.specialTrecereCheck = true;
             g.specialTrecereCheckParams = std::vector<bool>{true};
         },
         "Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true."},
        {"special without params",
         [](auto& g) {
             g.specialTrecereCheck = true;
             g.mustHaveTrecere = true;
         },
         "Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is "
         "true."},
        {"params of the wrong length",
         [](auto& g) {
             // Both earlier checks on the special flags must pass for the length check to be
             // reached.
             g.specialTrecereCheck = true;
             g.mustHaveTrecere = true;
             // The largest result, 100, has three digits, so three entries are needed and the two
             // given below produce "2!=3".
             g.resultRange = NumberRange(0, 100);
             g.specialTrecereCheckParams = std::vector<bool>{false, true};
         },
         "Invalid configuration, specialTrecereCheckParams length must match the maximum number "
         "of digits of a possible result. (2!=3)"},
        {"params all false",
         [](auto& g) {
             g.specialTrecereCheck = true;
             g.mustHaveTrecere = true;
             // The largest result, 10, has two digits, so the length fits and the check for
             // all-false entries is reached.
             g.resultRange = NumberRange(0, 10);
             g.specialTrecereCheckParams = std::vector<bool>{false, false};
         },
         "Invalid configuration: At least one element in specialTrecereCheckParams must be "
         "true!"},
    };
    for (const auto& c : cases) {
        h.logs().clear();
        SimpleCalcGenerator& g =
            engine::GameObject::Create(c.name).AddComponent<SimpleCalcGenerator>();
        c.setup(g);
        g.Configure();
        EXPECT_FALSE(g.configured) << c.name;
        // Exactly one error is expected, so the checks stop at the first one that fails.
        EXPECT_THAT(h.logs().messages(LogType::Error), ElementsAre(c.error)) << c.name;
        // Generating without a valid configuration returns nothing and logs its own error on top
        // of the first.
        EXPECT_EQ(g.GenerateCalc(false), std::nullopt) << c.name;
        EXPECT_TRUE(h.logs().contains(LogType::Error,
                                      "Must call Configure before generating any calculations!"))
            << c.name;
    }
}

TEST_F(SimpleCalcGeneratorTest, FailedReconfigurationKeepsTheEarlierOne) {
    gen.Configure();
    ASSERT_TRUE(gen.configured);
    // Selects a valid operation but contradictory trecere flags, so Configure gets past building
    // the list and fails afterwards.
    gen.useAddition = false;
    gen.useDivision = true;
    gen.canHaveTrecere = false;
    gen.mustHaveTrecere = true;
    gen.Configure();
    // A failed Configure does not clear the flag set by the successful one, so the generator still
    // counts as configured.
    EXPECT_TRUE(gen.configured);
    // The operation list was already replaced before the check failed.
    EXPECT_THAT(gen.operations, ElementsAre(MathOperation::DIVISION));
}

TEST_F(SimpleCalcGeneratorTest, OperationsFollowTheFlagsInEnumerationOrder) {
    // Set in a different order from the expected list, which follows the enumeration. Addition is
    // in it because its flag is on by default.
    gen.useDivision = true;
    gen.useSubstraction = true;
    gen.Configure();
    EXPECT_THAT(gen.operations, ElementsAre(MathOperation::ADDITION, MathOperation::SUBTRACTION,
                                            MathOperation::DIVISION));
    // The warning does not stop the configuration; it says that the trecere flags have no effect
    // on division and multiplication.
    EXPECT_THAT(h.logs().messages(LogType::Warning),
                ElementsAre("Trecere check will not be performed for division and/or "
                            "multiplication."));
}

TEST_F(SimpleCalcGeneratorTest, WithoutTrecereNeverGivesEightPlusFive) {
    gen.firstTermRange = NumberRange(1, 9);
    gen.secondTermRange = NumberRange(1, 9);
    gen.resultRange = NumberRange(1, 20);
    gen.canHaveTrecere = false;
    gen.Configure();
    std::vector<SimpleCalc> calcs = generate(500);
    ASSERT_EQ(calcs.size(), 500u);
    for (const auto& c : calcs) {
        std::vector<bool> spots;
        EXPECT_FALSE(c.HasTrecere(spots)) << c.ToString();
        EXPECT_NE(c.ToString(), "8+5=13");
        // Two one-digit terms that do not cross ten add up to 9 at most, although resultRange
        // would allow 20.
        EXPECT_LE(c.getResult(), 9);
    }
}

TEST_F(SimpleCalcGeneratorTest, MustHaveTrecereGivesOnlyCrossings) {
    gen.useSubstraction = true;
    gen.firstTermRange = NumberRange(1, 30);
    gen.secondTermRange = NumberRange(1, 9);
    gen.resultRange = NumberRange(0, 40);
    gen.mustHaveTrecere = true;
    gen.Configure();
    std::set<MathOperation> ops;
    for (const auto& c : generate(300)) {
        std::vector<bool> spots;
        EXPECT_TRUE(c.HasTrecere(spots)) << c.ToString();
        EXPECT_GE(c.getResult(), 0);
        EXPECT_LE(c.getResult(), 40);
        ops.insert(c.operation());
    }
    // Both operations must turn up among the 300, so the trecere condition does not push one of
    // them out.
    EXPECT_EQ(ops.size(), 2u);
}

TEST_F(SimpleCalcGeneratorTest, SpecialCheckMatchesTheColumnsExactly) {
    gen.useSubstraction = true;
    gen.firstTermRange = NumberRange(1, 99);
    gen.secondTermRange = NumberRange(1, 99);
    gen.resultRange = NumberRange(1, 100);
    gen.mustHaveTrecere = true;
    gen.specialTrecereCheck = true;
    // The entries line up with the columns from the right: the last is the units column, the one
    // before it the tens. There are three because the largest result, 100, has three digits.
    gen.specialTrecereCheckParams = std::vector<bool>{false, false, true};
    gen.Configure();
    ASSERT_TRUE(gen.configured);
    std::vector<SimpleCalc> calcs = generate(300);
    ASSERT_EQ(calcs.size(), 300u);
    for (const auto& c : calcs) {
        std::vector<bool> spots;
        c.HasTrecere(spots);
        // HasTrecere fills spots through its reference argument; its return value is not needed
        // here. Checking for an empty list first keeps back() valid.
        ASSERT_FALSE(spots.empty());
        EXPECT_TRUE(spots.back()) << c.ToString();  // the units column crosses
        // A calculation of one-digit numbers may have a single column, in which case there is no
        // tens entry to look at.
        if (spots.size() >= 2) {
            EXPECT_FALSE(spots[spots.size() - 2]) << c.ToString();  // the tens column does not
        }
    }
}

TEST_F(SimpleCalcGeneratorTest, SpecialCheckWithTooManyColumnsStopsTheGeneration) {
    gen.useAddition = false;
    gen.useSubstraction = true;
    // The differences run from 100 - 19 = 81 to 109 - 11 = 98, so all of them fit resultRange.
    gen.firstTermRange = NumberRange(100, 109);
    gen.secondTermRange = NumberRange(11, 19);
    gen.resultRange = NumberRange(1, 99);
    gen.mustHaveTrecere = true;
    gen.specialTrecereCheck = true;
    // Two entries match the two digits of 99, so Configure accepts them. The first term still has
    // three digits, and that extra column is found during generation.
    gen.specialTrecereCheckParams = std::vector<bool>{false, true};
    gen.Configure();
    ASSERT_TRUE(gen.configured);
    // Trying again could not help, because every first term in the range has three digits. The
    // generation therefore ends with this error and not with the iteration limit.
    EXPECT_EQ(gen.GenerateCalc(false), std::nullopt);
    EXPECT_THAT(errors(), ElementsAre("Somethign went wrong, did trecere check for 3 but only 2 "
                                      "are defined in specialTrecereCheckParams"));
}

TEST_F(SimpleCalcGeneratorTest, RememberedSumsDoNotComeBackInEitherOrder) {
    gen.firstTermRange = NumberRange(1, 3);
    gen.secondTermRange = NumberRange(1, 3);
    gen.resultRange = NumberRange(0, 100);
    gen.Configure();
    // Asks for far more than exist, so the list ends where the ranges run out.
    std::vector<SimpleCalc> calcs = generate(20, true);
    // Six pairs of terms up to their order; then the ranges are used up.
    ASSERT_EQ(calcs.size(), 6u);
    std::set<std::pair<int, int>> pairs;
    for (const auto& c : calcs) {
        // std::minmax puts the smaller term first, so 1+3 and 3+1 count as one pair. It returns
        // references, which insert turns into ints within the same statement.
        pairs.insert(std::minmax(c.FirstTerm(), c.SecondTerm()));
    }
    EXPECT_EQ(pairs.size(), 6u);
    EXPECT_THAT(errors(), ElementsAre("MAX_GEN_ITTERATIONS reached, invalid config?"));
    // Each of the six sums takes two places in the memory, sums of equal terms included.
    EXPECT_EQ(gen.generated.size(), 12u);
}

TEST_F(SimpleCalcGeneratorTest, RememberingRunsOutOnlyOnceTwoNumberRangesAreUsedUp) {
    struct Case {
        const char* name;
        MathOperation op;
        NumberRange first;
        NumberRange second;
        std::set<std::string> all;  // every exercise the ranges allow, up to the order of sums
    };
    // The sets are written out by hand. Two values against three give 2 * 3 = 6 differences, while
    // two against two give just three sums, as 1+2 and 2+1 are one exercise.
    const Case cases[] = {
        {"sums",
         MathOperation::ADDITION,
         NumberRange(1, 2),
         NumberRange(1, 2),
         {"1+1=2", "1+2=3", "2+2=4"}},
        {"differences",
         MathOperation::SUBTRACTION,
         NumberRange(5, 6),
         NumberRange(1, 2),
         {"5-1=4", "5-2=3", "6-1=5", "6-2=4"}},
        {"two against three",
         MathOperation::SUBTRACTION,
         NumberRange(8, 9),
         NumberRange(1, 3),
         {"8-1=7", "8-2=6", "8-3=5", "9-1=8", "9-2=7", "9-3=6"}},
    };
    for (const Case& c : cases) {
        // Several seeds are tried because giving up too early could depend on the order of the
        // draws.
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            engine::Random::InitState(seed);
            // A new generator for each seed starts with an empty memory.
            auto& g = engine::GameObject::Create("Game").AddComponent<SimpleCalcGenerator>();
            g.useAddition = c.op == MathOperation::ADDITION;
            g.useSubstraction = c.op == MathOperation::SUBTRACTION;
            g.firstTermRange = c.first;
            g.secondTermRange = c.second;
            g.resultRange = NumberRange(0, 20);
            g.Configure();
            std::set<std::string> seen;
            for (size_t i = 0; i < c.all.size(); ++i) {
                std::optional<SimpleCalc> calc = g.GenerateCalc(true);
                ASSERT_TRUE(calc.has_value()) << "after " << i << " exercises";
                std::string text = calc->ToString();
                // Either order of a sum may be drawn, so it is written with the smaller term
                // first: 2+1=3 becomes 1+2=3 through ToString(true) and matches the listed text.
                if (c.op == MathOperation::ADDITION && calc->FirstTerm() > calc->SecondTerm()) {
                    text = calc->ToString(true);
                }
                seen.insert(text);
            }
            // There were as many calls as exercises in the set, so equality also proves that none
            // came twice.
            EXPECT_EQ(seen, c.all);
            // With all of them used, the next call must return nothing.
            EXPECT_FALSE(g.GenerateCalc(true).has_value());
        }
    }
}

TEST_F(SimpleCalcGeneratorTest, BackwardsTermRangeGivesNoneWithAnError) {
    struct Case {
        NumberRange first;
        NumberRange second;
        std::string error;
    };
    const Case cases[] = {
        {NumberRange(5, 2), NumberRange(1, 3),
         "Invalid configuration, firstTermRange [5-2] has its minimum above its maximum."},
        {NumberRange(1, 3), NumberRange(9, 4),
         "Invalid configuration, secondTermRange [9-4] has its minimum above its maximum."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Clears the errors of the previous case so that the count below starts at zero.
        h.logs().clear();
        gen.firstTermRange = c.first;
        gen.secondTermRange = c.second;
        gen.resultRange = NumberRange(0, 100);
        gen.Configure();
        for (int i = 0; i < 3; ++i) {
            // The index alternates between remembering and not remembering, so both ways are
            // covered.
            EXPECT_FALSE(gen.GenerateCalc(i % 2 == 0).has_value());
        }
        // Three calls, three errors: the bad range is reported on each generation.
        EXPECT_EQ(h.logs().count(LogType::Error, c.error), 3);
    }
}

TEST_F(SimpleCalcGeneratorTest, RememberedDifferenceStillAllowsTheSwappedOne) {
    gen.useAddition = false;
    gen.useSubstraction = true;
    gen.firstTermRange = NumberRange(4, 9);
    gen.secondTermRange = NumberRange(4, 9);
    // Terms from 4 to 9 give differences from -5 to 5, so this range turns none of them down.
    gen.resultRange = NumberRange(-10, 10);
    gen.Configure();
    std::vector<SimpleCalc> calcs = generate(100, true);
    // Six values for each term make 36 ordered pairs. The remaining requests find nothing new,
    // which ends the list.
    EXPECT_EQ(calcs.size(), 36u);
    std::set<std::string> texts;
    for (const auto& c : calcs) {
        texts.insert(c.ToString());
    }
    EXPECT_EQ(texts.size(), 36u);
    // 9-4 and 4-9 are different exercises, so remembering one must not block the other, as it does
    // for sums.
    EXPECT_TRUE(texts.count("9-4=5"));
    EXPECT_TRUE(texts.count("4-9=-5"));
}

TEST_F(SimpleCalcGeneratorTest, ProductsMayHaveTheirTermsSwapped) {
    gen.useAddition = false;
    gen.useMultiplication = true;
    // Equal ends: the term is fixed rather than drawn.
    gen.firstTermRange.nrMin = gen.firstTermRange.nrMax = 2;
    gen.secondTermRange.nrMin = gen.secondTermRange.nrMax = 5;
    gen.resultRange = NumberRange(0, 100);
    gen.Configure();
    std::set<std::string> texts;
    for (const auto& c : generate(100)) {
        texts.insert(c.ToString());
    }
    // Swapping happens after the terms are chosen, so 5 may come first although firstTermRange
    // holds nothing but 2.
    EXPECT_EQ(texts, (std::set<std::string>{"2*5=10", "5*2=10"}));

    // Takes effect without another call to Configure, as the next batch shows.
    gen.multiplicationCanInvertTerms = false;
    texts.clear();
    for (const auto& c : generate(50)) {
        texts.insert(c.ToString());
    }
    EXPECT_EQ(texts, (std::set<std::string>{"2*5=10"}));
}

TEST_F(SimpleCalcGeneratorTest, DivisionsAreExactAndInRange) {
    gen.useAddition = false;
    gen.useDivision = true;
    // Does not restrict the divisions: the trecere check is not performed for them.
    gen.canHaveTrecere = false;
    gen.firstTermRange = NumberRange(1, 40);
    gen.secondTermRange = NumberRange(1, 5);
    gen.resultRange = NumberRange(2, 10);
    gen.Configure();
    std::vector<SimpleCalc> calcs = generate(200);
    ASSERT_EQ(calcs.size(), 200u);
    for (const auto& c : calcs) {
        // A pair with a remainder, such as 7 and 2, must be turned down, as must an exact one
        // whose result is out of range, such as 40 and 1.
        EXPECT_EQ(c.FirstTerm() % c.SecondTerm(), 0) << c.ToString();
        EXPECT_GE(c.getResult(), 2);
        EXPECT_LE(c.getResult(), 10);
    }
}

TEST_F(SimpleCalcGeneratorTest, NewConfigurationUsesNewRanges) {
    gen.firstTermRange = NumberRange(1, 2);
    gen.secondTermRange = NumberRange(1, 2);
    // Wide enough for the sums of both configurations, so the change of the first range is the
    // only thing that differs between them.
    gen.resultRange = NumberRange(0, 1000);
    gen.Configure();
    generate(5);
    gen.firstTermRange = NumberRange(100, 101);
    // After the change the first term has to come from 100 to 101; any left over from the old
    // range would be 1 or 2.
    gen.Configure();
    for (const auto& c : generate(20)) {
        EXPECT_GE(c.FirstTerm(), 100);
    }
}

TEST(GenerateCloseNumbers, DistinctNeighboursOfTheOriginal) {
    // These tests have no fixture, so the harness is created here.
    engine::testing::Harness h;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> n = SimpleCalcGenerator::GenerateCloseNumbers(5, 0, 10, 3);
        ASSERT_EQ(n.size(), 3u);
        EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 3u);
        for (int v : n) {
            // The numbers lie within count of the original: 5 - 3 = 2 to 5 + 3 = 8, well inside
            // the range of 0 to 10.
            EXPECT_GE(v, 2);
            EXPECT_LE(v, 8);
            EXPECT_NE(v, 5);
        }
    }
    // At the edge of the range every candidate lies on one side.
    std::vector<int> edge = SimpleCalcGenerator::GenerateCloseNumbers(0, 0, 2, 2);
    // With 0 excluded as the original, 1 and 2 are all that is left, and both must come. Sets are
    // compared because the order of the result is random.
    EXPECT_EQ(std::set<int>(edge.begin(), edge.end()), (std::set<int>{1, 2}));
    std::vector<int> viaRange =
        SimpleCalcGenerator::GenerateCloseNumbers(10, NumberRange(8, 12), 4);
    // Four either way of 10 would be 6 to 14, which the range cuts to 8 to 12. Without 10 itself
    // exactly four numbers remain.
    EXPECT_EQ(std::set<int>(viaRange.begin(), viaRange.end()), (std::set<int>{8, 9, 11, 12}));
}

TEST(GenerateCloseNumbers, BadArgumentsFailInOrder) {
    struct Case {
        int original, min, max, count;
        const char* error;
    };
    // The first three rows break more than one rule, so the text shows which check comes first.
    // The first row has a bad count and reversed bounds, and the count is reported. In the third,
    // 50 lies outside 0 to 2, but the count of 3 against a difference of 2 is noticed earlier. The
    // last two rows put the original above and below the range.
    const Case cases[] = {
        {5, 10, 0, 1, "Invalid value for count, must be greater than 2"},
        {50, 10, 0, 3, "min cannot be smaller than max"},
        {50, 0, 2, 3, "count cannot be smaller than the difference between min and max"},
        {50, 0, 10, 3,
         "Original number isnt in the given range, this can/will caouse an infinte loop!"},
        {-1, 0, 10, 3,
         "Original number isnt in the given range, this can/will caouse an infinte loop!"},
    };
    for (const auto& c : cases) {
        try {
            SimpleCalcGenerator::GenerateCloseNumbers(c.original, c.min, c.max, c.count);
            FAIL() << c.error;
        } catch (const NuvUtils::ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
