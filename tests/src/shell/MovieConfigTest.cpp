/*
 * Checks the request record for playing a movie: Create stores it as the pending one, Exists and
 * lastInstance look at it without taking it, and Consume hands it over and leaves nothing pending.
 * The pending record is reached through the type itself, so the tests share it and rely on a fresh
 * harness to start without one. Listeners hear of a request when it is created, whether or not it
 * is ever consumed.
 */
#include "src/shell/MovieConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"

namespace {

using NuvUtils::MovieConfig;
using MovieType = MovieConfig::MovieType;

class MovieConfigTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(MovieConfigTest, DefaultsOfAFreshRecord) {
    MovieConfig c;
    EXPECT_EQ(c.targetMovie, "");
    EXPECT_TRUE(c.skipable);
    // Joined into one check, so a single flag that starts as true fails it.
    EXPECT_FALSE(c.useLoadingScreen || c.showControlUI || c.showRestartAndContinue ||
                 c.useActionListForNavigation || c.hideBackButton);
    EXPECT_EQ(c.type, MovieType::NORMAL);
    // Building a record by hand does not make it pending, so there is nothing to consume either.
    EXPECT_FALSE(MovieConfig::Exists());
    EXPECT_FALSE(MovieConfig::Consume());
}

TEST_F(MovieConfigTest, CreateMapsArgumentsToFieldsInItsOwnOrder) {
    // Each boolean alone, so a swapped pair of arguments shows.
    struct Case {
        bool skipable, useLoadingScreen, showControlUI, showRestartAndContinue, useActionList,
            hideBackButton;
    };
    const Case cases[] = {
        {true, false, false, false, false, false}, {false, true, false, false, false, false},
        {false, false, true, false, false, false}, {false, false, false, true, false, false},
        {false, false, false, false, true, false}, {false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // hideBackButton comes after the type, apart from the other five flags, which makes it
        // easy to misplace.
        MovieConfig::Create("c1o2g.mp4", "Interface", "cap1game2", c.skipable, c.useLoadingScreen,
                            c.showControlUI, c.showRestartAndContinue, c.useActionList,
                            MovieType::FORCED_TEMP_FILE, c.hideBackButton);
        auto got = MovieConfig::Consume();
        // Asserted rather than expected, because the lines below dereference the result.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->targetMovie, "c1o2g.mp4");
        EXPECT_EQ(got->targetScene, "Interface");
        EXPECT_EQ(got->prevScene, "cap1game2");
        EXPECT_EQ(got->skipable, c.skipable);
        EXPECT_EQ(got->useLoadingScreen, c.useLoadingScreen);
        EXPECT_EQ(got->showControlUI, c.showControlUI);
        EXPECT_EQ(got->showRestartAndContinue, c.showRestartAndContinue);
        EXPECT_EQ(got->useActionListForNavigation, c.useActionList);
        EXPECT_EQ(got->hideBackButton, c.hideBackButton);
        EXPECT_EQ(got->type, MovieType::FORCED_TEMP_FILE);
    }
}

TEST_F(MovieConfigTest, NewestRequestWinsAndIsConsumedOnce) {
    MovieConfig::Create("logo.mp4", "Interface", "Interface", false, false, false, false, false,
                        MovieType::FORCED_TEMP_FILE, true);
    // Differs from the first request in movie, type and three flags, so a leftover of the first
    // would show.
    MovieConfig::Create("intro.mp4", "Interface", "Interface", true, true, false, false, false,
                        MovieType::STREAMING_ASSETS, false);
    EXPECT_TRUE(MovieConfig::Exists());
    // Looking at the record leaves it pending: Consume below still returns it.
    ASSERT_TRUE(MovieConfig::lastInstance());
    EXPECT_EQ(MovieConfig::lastInstance()->targetMovie, "intro.mp4");
    auto first = MovieConfig::Consume();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->targetMovie, "intro.mp4");
    EXPECT_EQ(first->type, MovieType::STREAMING_ASSETS);
    EXPECT_FALSE(MovieConfig::Exists());
    EXPECT_FALSE(MovieConfig::Consume());
}

TEST_F(MovieConfigTest, EveryRequestIsAnnounced) {
    std::vector<std::string> seen;
    // The listener runs inside Create, so both entries are there although no frame runs, nothing
    // is consumed and the second request replaces the first.
    MovieConfig::requestCreated().add(
        [&](const MovieConfig& c) { seen.push_back(c.targetMovie + ":" + ToString(c.type)); });
    MovieConfig::Create("a.mp4", "", "", true, true, true, false, true, MovieType::NORMAL, false);
    MovieConfig::Create("b.mp4", "", "", true, true, true, false, true, MovieType::FORCED_TEMP_FILE,
                        false);
    EXPECT_EQ(seen, (std::vector<std::string>{"a.mp4:NORMAL", "b.mp4:FORCED_TEMP_FILE"}));
}

// Uses no fixture, because the test itself has to end one harness and start another.
TEST(MovieConfigReset, PendingRequestDoesNotOutliveTheRun) {
    {
        engine::testing::Harness h;
        MovieConfig::Create("a.mp4", "", "", true, true, true, false, true, MovieType::NORMAL,
                            false);
    }
    // The inner scope has already destroyed the first harness, and its unconsumed request must be
    // gone with it.
    engine::testing::Harness h;
    EXPECT_FALSE(MovieConfig::Exists());
}

}  // namespace
