/*
 * Pins the behaviour of SimpleCalc, a two-term integer exercise, through its public methods.
 * Exercises are built in two ways: Create takes the terms and the operation, while FromString
 * parses text and tells by its result code why a text was turned down. Both hand the exercise back
 * through an optional, so the tests check the state of that optional as well as the return value.
 * The built exercises then go through text output, 32-bit results, per-column carries and borrows,
 * equality and hashing.
 */
#include "src/gameutil/SimpleCalc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "engine/testing/Harness.h"

namespace {

using NuvUtils::MathUtil::MathOperation;
using NuvUtils::MathUtil::SimpleCalc;
using PR = SimpleCalc::ParseResult;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Takes only terms that Create accepts, because the optional is dereferenced right after the
// check. The check is an EXPECT since the fatal ASSERT macros work only in functions returning
// void.
SimpleCalc make(int a, int b, MathOperation op) {
    std::optional<SimpleCalc> c;
    EXPECT_TRUE(SimpleCalc::Create(a, b, op, c));
    return *c;
}

TEST(SimpleCalc, FromStringReportsEveryOutcome) {
    struct Case {
        const char* text;
        PR result;
    };
    // The codes also fix which problem wins when a text has several. An empty text lacks both an
    // operation and an equals sign and reports NO_OPERATION. In "34=3+31" the plus stands behind
    // the equals sign, yet the answer is EMPTY_TERM, not NO_OPERATION. "7:2=3" leaves a remainder
    // of 1, so it fails as a division and not as a wrong result.
    const Case cases[] = {
        {"3x4=12", PR::SUCCES},
        {"8:2=4", PR::SUCCES},
        {"12+7=19", PR::SUCCES},
        {"9-4=5", PR::SUCCES},
        {"0/0=0", PR::SUCCES},
        {"3+4=7=9", PR::SUCCES},  // only the part up to the next "=" is the result
        {"3 + 4 = 7", PR::INVALID_CHAR},
        {"3X4=12", PR::INVALID_CHAR},
        {"3+4=7.", PR::INVALID_CHAR},
        {"3+4-1=6", PR::TO_MANY_OPERATIONS},
        {"-3+4=1", PR::TO_MANY_OPERATIONS},  // a minus is always the subtraction sign
        {"34=7", PR::NO_OPERATION},
        {"", PR::NO_OPERATION},
        {"3+4", PR::NO_EQUAL},
        {"3+=7", PR::EMPTY_TERM},
        {"+4=7", PR::EMPTY_TERM},
        {"3+4=", PR::EMPTY_TERM},
        {"34=3+31", PR::EMPTY_TERM},
        {"3+4==7", PR::EMPTY_TERM},
        {"99999999999+1=5", PR::INVALID_TERM},
        {"1+1=99999999999", PR::INVALID_TERM},
        {"3+4=8", PR::WRONG_RESULT},
        {"7:2=3", PR::CALC_CREATE_FAILD},
        {"5/0=0", PR::CALC_CREATE_FAILD},
    };
    for (const auto& c : cases) {
        // Starts with a value in place, so the check below also shows that a failed parse empties
        // the optional instead of leaving the old exercise there.
        std::optional<SimpleCalc> value = make(1, 1, MathOperation::ADDITION);
        EXPECT_EQ(SimpleCalc::FromString(c.text, value), c.result) << c.text;
        EXPECT_EQ(value.has_value(), c.result == PR::SUCCES) << c.text;
    }
}

TEST(SimpleCalc, FromStringReadsTermsAndOperation) {
    std::optional<SimpleCalc> value;
    ASSERT_EQ(SimpleCalc::FromString("3x4=12", value), PR::SUCCES);
    EXPECT_EQ(value->operation(), MathOperation::MULTIPLICATION);
    EXPECT_EQ(value->FirstTerm(), 3);
    EXPECT_EQ(value->SecondTerm(), 4);

    // The same optional is used again, so a successful parse must replace the exercise read before
    // it.
    ASSERT_EQ(SimpleCalc::FromString("8:2=4", value), PR::SUCCES);
    EXPECT_EQ(value->operation(), MathOperation::DIVISION);
    // A division is read with ":" or "/" but written with "/".
    EXPECT_EQ(value->ToString(), "8/2=4");

    ASSERT_EQ(SimpleCalc::FromString("20-13=7", value), PR::SUCCES);
    EXPECT_EQ(value->operation(), MathOperation::SUBTRACTION);
}

TEST(SimpleCalc, TextForms) {
    EXPECT_EQ(make(12, 7, MathOperation::ADDITION).ToString(), "12+7=19");
    EXPECT_EQ(make(12, 7, MathOperation::ADDITION).ToString(true), "7+12=19");
    // The flag swaps the printed terms and leaves the result alone: 9-4 gives 5, so the swapped
    // text is "4-9=5" and not "4-9=-5".
    EXPECT_EQ(make(9, 4, MathOperation::SUBTRACTION).ToString(true), "4-9=5");
    EXPECT_EQ(make(9, 4, MathOperation::SUBTRACTION).ToString(false), "9-4=5");
    EXPECT_EQ(make(-3, 5, MathOperation::ADDITION).ToString(), "-3+5=2");
    EXPECT_EQ(make(6, 7, MathOperation::MULTIPLICATION).ToString(), "6*7=42");
}

TEST(SimpleCalc, DivisionMustBeExact) {
    // Begins filled, so that the refusal of 7/2, which leaves a remainder of 1, is seen to clear
    // it.
    std::optional<SimpleCalc> c = make(1, 1, MathOperation::ADDITION);
    EXPECT_FALSE(SimpleCalc::Create(7, 2, MathOperation::DIVISION, c));
    EXPECT_FALSE(c.has_value());
    EXPECT_FALSE(SimpleCalc::Create(5, 0, MathOperation::DIVISION, c));
    // Zero divided by zero is accepted with the result 0, while 5/0 is refused.
    EXPECT_TRUE(SimpleCalc::Create(0, 0, MathOperation::DIVISION, c));
    EXPECT_EQ(c->getResult(), 0);
    EXPECT_TRUE(SimpleCalc::Create(-8, 2, MathOperation::DIVISION, c));
    EXPECT_EQ(c->getResult(), -4);
    EXPECT_TRUE(SimpleCalc::Create(7, 0, MathOperation::MULTIPLICATION, c));
}

TEST(SimpleCalc, ResultWrapsIn32Bits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(make(kMax, 1, MathOperation::ADDITION).getResult(), kMin);
    EXPECT_EQ(make(kMin, 1, MathOperation::SUBTRACTION).getResult(), kMax);
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(make(65536, 65536, MathOperation::MULTIPLICATION).getResult(), 0);
    // The true quotient, 2^31, is one more than an int can hold, so it wraps back to the minimum.
    // Plain int division would be undefined behaviour here.
    EXPECT_EQ(make(kMin, -1, MathOperation::DIVISION).getResult(), kMin);
}

TEST(SimpleCalc, UnknownOperationFails) {
    // Create lets an unknown operation through; the exception comes when the result or the text is
    // asked for.
    const SimpleCalc c = make(1, 2, static_cast<MathOperation>(9));
    EXPECT_THROW(c.getResult(), std::runtime_error);
    EXPECT_THROW(c.ToString(), std::runtime_error);
}

TEST(SimpleCalc, TrecereColumns) {
    struct Case {
        int a, b;
        MathOperation op;
        bool has;
        // One flag per digit column, the highest column first; true where the column carries or
        // borrows.
        std::vector<bool> spots;
    };
    // In 95+7 the units make 12 and carry, then 9+1 makes 10 and carries too, giving {true, true}.
    // In 100-1 the units borrow, so the tens must borrow as well, and the hundreds end at 0
    // without borrowing. 0+0 has no columns, and -5+7 reports no carry although the digits 5 and 7
    // add up to 12.
    const Case cases[] = {
        {18, 5, MathOperation::ADDITION, true, {false, true}},
        {12, 7, MathOperation::ADDITION, false, {false, false}},
        {47, 38, MathOperation::ADDITION, true, {false, true}},
        {95, 7, MathOperation::ADDITION, true, {true, true}},
        {55, 45, MathOperation::ADDITION, true, {true, true}},
        {150, 50, MathOperation::ADDITION, true, {false, true, false}},
        {52, 17, MathOperation::SUBTRACTION, true, {false, true}},
        {100, 1, MathOperation::SUBTRACTION, true, {false, true, true}},
        {4, 9, MathOperation::SUBTRACTION, true, {true}},
        {9, 4, MathOperation::SUBTRACTION, false, {false}},
        {0, 0, MathOperation::ADDITION, false, {}},
        {-5, 7, MathOperation::ADDITION, false, {false}},
    };
    for (const auto& c : cases) {
        // Filled with more flags than any case expects, so leftovers from the caller's vector
        // would show.
        std::vector<bool> spots{true, true, true, true};
        EXPECT_EQ(make(c.a, c.b, c.op).HasTrecere(spots), c.has) << c.a << " " << c.b;
        EXPECT_THAT(spots, ElementsAreArray(c.spots)) << c.a << " " << c.b;
    }
}

TEST(SimpleCalc, TrecereOfProductsAndQuotientsIsNotChecked) {
    engine::testing::Harness h;
    // 6 works for both operations, since 6/6 is exact and passes the check in make. The answer is
    // true with an emptied list, plus one warning per call.
    for (auto op : {MathOperation::MULTIPLICATION, MathOperation::DIVISION}) {
        std::vector<bool> spots{false};
        EXPECT_TRUE(make(6, 6, op).HasTrecere(spots));
        EXPECT_TRUE(spots.empty());
    }
    EXPECT_THAT(h.logs().messages(engine::LogType::Warning),
                ElementsAre("trecere check not supported for division and multiplication.",
                            "trecere check not supported for division and multiplication."));
}

TEST(SimpleCalc, EqualityAndHash) {
    const auto a = make(3, 4, MathOperation::ADDITION);
    EXPECT_TRUE(a == make(3, 4, MathOperation::ADDITION));
    EXPECT_TRUE(a.Equals(make(3, 4, MathOperation::ADDITION)));
    // The order of the terms counts, even though both sums are 7.
    EXPECT_FALSE(a == make(4, 3, MathOperation::ADDITION));
    EXPECT_FALSE(a == make(3, 4, MathOperation::MULTIPLICATION));

    // A missing exercise equals only another missing one.
    const std::optional<SimpleCalc> none;
    EXPECT_TRUE(none == std::optional<SimpleCalc>());
    EXPECT_FALSE(none == std::optional<SimpleCalc>(a));
    EXPECT_TRUE(std::optional<SimpleCalc>(a) != none);

    // Exact values are pinned, so a changed hash formula fails here even if equal exercises still
    // hash alike.
    EXPECT_EQ(a.GetHashCode(), 1771327239);
    EXPECT_EQ(make(12, 7, MathOperation::MULTIPLICATION).GetHashCode(), 1085329053);
    std::unordered_set<SimpleCalc> set{a, make(3, 4, MathOperation::ADDITION)};
    EXPECT_EQ(set.size(), 1u);
}

}  // namespace
