/*
 * Checks the fixed-length array wrapper: reading, writing, iteration in index order, and an
 * exception that names the bad index.
 */
#include "src/common/MultiDimensionalArray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using NuvUtils::Common::MultiDimensionalArray;
using ::testing::ElementsAre;

TEST(MultiDimensionalArray, FixedSizeReadWriteAndOrder) {
    MultiDimensionalArray<std::string> row(3);
    EXPECT_EQ(row.Length(), 3);
    row[0] = "a";
    row[2] = "c";
    EXPECT_EQ(row[2], "c");
    std::vector<std::string> seen(row.begin(), row.end());
    // The element that was never written reads as a default-constructed string.
    EXPECT_THAT(seen, ElementsAre("a", "", "c"));
}

TEST(MultiDimensionalArray, IndexOutsideFailsNamingTheIndex) {
    MultiDimensionalArray<int> row(2);
    const auto& constRow = row;
    // With length 2, index 2 is the first one past the end. Reading through a const reference and
    // writing are both checked, as they may use different overloads.
    for (int index : {2, -1}) {
        try {
            (void)constRow[index];
            FAIL() << "index " << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Index was outside the bounds of the array.(" + std::to_string(index) + ")");
        }
        EXPECT_THROW(row[index] = 1, std::out_of_range);
    }
}

}  // namespace
