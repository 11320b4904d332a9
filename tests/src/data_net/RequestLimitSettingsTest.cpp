#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/testing/Harness.h"
#include "src/common/ProductSettings.h"

namespace {

using NuvUtils::ProductSettings;

// The limits of web requests are counts in the product settings; anything that is not a
// non-negative number that fits leaves the default in force.
TEST(RequestLimitSettings, NonNegativeNumbersCountAndAnythingElseGivesTheDefault) {
    engine::testing::Harness h;
    std::ofstream(ProductSettings::FilePath()) << R"({
        "whole": 65536, "fraction": 2.9, "zero": 0, "negative": -1, "huge": 1e30,
        "text": "100", "flag": true
    })";
    struct Case {
        const char* key;
        std::optional<std::string> override;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"whole", std::nullopt, 65536},
        {"fraction", std::nullopt, 2},
        {"zero", std::nullopt, 0},
        {"negative", std::nullopt, 7},
        {"huge", std::nullopt, 7},
        {"text", std::nullopt, 7},  // a number written as text in the file is not one
        {"flag", std::nullopt, 7},
        {"missing", std::nullopt, 7},
        {"whole", std::string("30"), 30},
        {"whole", std::string("30 seconds"), 7},
        {"whole", std::string("nan"), 7},
        {"whole", std::string(""), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.override.value_or("(file)"));
        if (c.override) {
            ProductSettings::Override(c.key, c.override);
        }
        EXPECT_EQ(ProductSettings::GetCount(c.key, 7), c.expected);
    }
}

}  // namespace
