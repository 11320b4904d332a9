/*
 * Checks the grid coordinate value type: parsing and printing its text form, component-wise
 * arithmetic, equality, hashing and conversion to an engine vector.
 */
#include "src/gameutil/GridPoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <unordered_set>

#include "src/common/Errors.h"

namespace {

using NuvUtils::GameUtil::GridPoint;

TEST(GridPoint, RawTextRoundTrips) {
    const GridPoint p = GridPoint::parseRaw("2,3");
    EXPECT_EQ(p, GridPoint(2, 3));
    EXPECT_EQ(p.ToString(true), "2,3");
    EXPECT_EQ(p.ToString(false), "(2,3)");
    EXPECT_EQ(p.ToString(), "(2,3)");
    EXPECT_EQ(GridPoint::parseRaw("-1,10"), GridPoint(-1, 10));
}

TEST(GridPoint, MalformedRawTextFails) {
    // Covers missing numbers, a wrong separator, a letter, a third part, a fraction and a value
    // too large for a 32-bit int.
    for (const char* text :
         {"", "2", "2,", ",3", "2;3", "a,3", "2,3,4", "2.5,3", "2,99999999999"}) {
        EXPECT_THROW(GridPoint::parseRaw(text), NuvUtils::FormatError) << text;
    }
}

TEST(GridPoint, ArithmeticEqualityAndConversion) {
    EXPECT_EQ(GridPoint(2, 3) + GridPoint(1, -1), GridPoint(3, 2));
    EXPECT_EQ(GridPoint(2, 3) - GridPoint(1, -1), GridPoint(1, 4));
    EXPECT_EQ(GridPoint::Zero(), GridPoint(0, 0));
    EXPECT_TRUE(GridPoint(1, 2).Equals(GridPoint(1, 2)));
    EXPECT_TRUE(GridPoint(1, 2) != GridPoint(2, 1));

    // An empty optional must stay distinct from one that holds (0,0), since zero is a real
    // position.
    const std::optional<GridPoint> none;
    EXPECT_TRUE(none == std::optional<GridPoint>());
    EXPECT_FALSE(none == std::optional<GridPoint>(GridPoint::Zero()));

    const engine::Vector2 v = GridPoint(2, 3);
    EXPECT_EQ(v, engine::Vector2(2, 3));

    std::unordered_set<GridPoint> set{{1, 2}, {1, 2}, {2, 1}};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
