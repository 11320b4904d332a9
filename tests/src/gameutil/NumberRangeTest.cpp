/*
 * Checks an integer range given by two ends that must differ. The ends may be written in either
 * order: listing the numbers sorts them, while the text form keeps them as written. Whether an end
 * itself counts as inside depends on the comparison method passed to verify.
 */
#include "src/gameutil/NumberRange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using NuvUtils::GameUtil::NumberRange;
using M = NumberRange::ComparisonMethod;
using ::testing::ElementsAre;

TEST(NumberRange, DefaultsAndName) {
    NumberRange r;
    EXPECT_EQ(r.min(), 0);
    EXPECT_EQ(r.max(), 1);
    EXPECT_EQ(r.name(), "unnamed");
    EXPECT_EQ(NumberRange(2, 9).name(), "unnamed");
    NumberRange named(2, 9, "terms");
    EXPECT_EQ(named.name(), "terms");
    named.name("result");
    EXPECT_EQ(named.name(), "result");
}

TEST(NumberRange, EqualEndsAreRefused) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (auto make : {+[] { NumberRange(3, 3); }, +[] { NumberRange(-1, -1, "x"); }}) {
        try {
            make();
            FAIL() << "equal ends should fail";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Minimum and maximum cannot be equal!");
        }
    }
}

TEST(NumberRange, ArrayRunsAscendingWhicheverWayTheEndsAreWritten) {
    EXPECT_THAT(NumberRange(5, 2).getArray(), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(NumberRange(2, 5).getArray(), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(NumberRange(-1, 0).getArray(), ElementsAre(-1, 0));
}

TEST(NumberRange, VerifyCountsTheEndsTheMethodNames) {
    const NumberRange r(2, 5);
    struct Case {
        int nr;
        M m;
        bool inside;
    };
    // For the range 2 to 5 each method is tried at the ends, where the methods differ: EQ_MIN_ONLY
    // takes 2 but not 5, EQ_MAX_ONLY the reverse.
    const Case cases[] = {
        {2, M::EQ_MIN_ONLY, true},  {5, M::EQ_MIN_ONLY, false}, {1, M::EQ_MIN_ONLY, false},
        {2, M::EQ_MAX_ONLY, false}, {5, M::EQ_MAX_ONLY, true},  {6, M::EQ_MAX_ONLY, false},
        {2, M::EQ_NONE, false},     {5, M::EQ_NONE, false},     {3, M::EQ_NONE, true},
        {2, M::EQ, true},           {5, M::EQ, true},           {6, M::EQ, false},
        {1, M::EQ, false},          {4, M::EQ, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.verify(c.nr, c.m), c.inside) << c.nr << " method " << static_cast<int>(c.m);
    }
}

TEST(NumberRange, VerifyRefusesAnUnknownMethod) {
    try {
        // The number 1 lies well inside 0 to 4, so only the method can be the cause of the
        // failure.
        NumberRange(0, 4).verify(1, static_cast<M>(4));
        FAIL() << "unknown method should fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Bad comparison method!");
    }
}

TEST(NumberRange, TextForm) {
    EXPECT_EQ(NumberRange(0, 10).ToString(), "[0-10]");
    // The second dash is the separator: from -5 to 3.
    EXPECT_EQ(NumberRange(-5, 3).ToString(), "[-5-3]");
    EXPECT_EQ(NumberRange(7, 2).ToString(), "[7-2]");
}

}  // namespace
