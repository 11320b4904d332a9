/*
 * Runs a score keeper against a real save document and checks what comes back through its getters,
 * the stored text and the log. Scores are set under scene names such as cap2game3, written to both
 * a file and a preference entry, and read back singly or as a list for one chapter. The keeper is
 * a process-wide current instance, so a test that creates another one replaces what getInstance()
 * returns. A new keeper for the same profile starts from the stored document, which the clearing
 * tests use to prove that data is really gone.
 */
#include "src/data/ScoreKeeper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "src/common/Errors.h"
#include "src/data/ProductFileNames.h"
#include "src/data/StandaloneSaveFileIO.h"
#include "src/shell/DefaultSceneNameHandler.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using namespace NuvUtils::Data;
using ::testing::ElementsAre;

// The profile name comes first in the document name: "default" gives default_points.sav, just as
// "ana" gives ana_points.sav in the last test.
constexpr const char* kDocument = "default_points.sav";

class ScoreKeeperTest : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The folder name must be provided before a keeper is made, because the keeper's save file
        // takes it as its folder.
        ProductFileNames::provide([] { return std::string("NuvFolder"); },
                                  [] { return std::string("settings"); });
    }
    // Each call makes a new current keeper over the same stored document, so use the reference
    // from the latest call.
    ScoreKeeper& keeper(bool highScoreOnly = true) {
        return ScoreKeeper::createInstance("default", highScoreOnly,
                                           std::make_shared<NuvUtils::DefaultSceneNameHandler>());
    }
    // The log keeps growing through a test, so callers compare the count before and after a step.
    int flushes() { return logs().count(std::string("Flushing save file ") + kDocument); }
};

TEST_F(ScoreKeeperTest, DocumentHoldsTheProfileFirstThenOneFloatPerGame) {
    ScoreKeeper& k = keeper();
    k.setScore("cap3game2", 75);
    k.setScore("cap1game1", 12.5f);
    // Entries keep the order in which they were set, not chapter order, and numbers are stored as
    // text without trailing zeros: 75 and 12.5.
    std::string expected =
        "{\"profile\":\"default\", \"cap3game2\":\"75\", \"cap1game1\":\"12.5\"}";
    // The phone's file back-end adds ".sav" to the document name once more.
    EXPECT_EQ(fileCopy(kDocument), expected);
    EXPECT_EQ(preferenceCopy(kDocument), expected);
    EXPECT_FLOAT_EQ(k.getScore("cap3game2"), 75.0f);
    // A game without a score reads as 0, and asking for it must not create an entry.
    EXPECT_EQ(k.getScore("cap9game9"), 0.0f);
    EXPECT_FALSE(k.saveFile().HasFlag("cap9game9"));
}

struct ScoreCase {
    bool highScoreOnly;
    float first;
    float second;
    float kept;
    // True when setting the second score must write the document again.
    bool secondFlushes;
};

class ScoreKeeperModeTest : public ScoreKeeperTest,
                            public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreKeeperModeTest, SecondScoreReplacesTheFirstByMode) {
    const ScoreCase& c = GetParam();
    ScoreKeeper& k = keeper(c.highScoreOnly);
    k.setScore("cap1game1", c.first);
    // Taken after the first score, so that only the second call's flush is in the difference.
    int before = flushes();
    k.setScore("cap1game1", c.second);
    EXPECT_FLOAT_EQ(k.getScore("cap1game1"), c.kept);
    EXPECT_EQ(flushes() - before, c.secondFlushes ? 1 : 0);
}

// With high scores only, a tie (90 after 90) counts as no improvement and writes nothing. In the
// other mode the latest score wins, even a lower one, and an equal score is still written.
INSTANTIATE_TEST_SUITE_P(Modes, ScoreKeeperModeTest,
                         ::testing::Values(ScoreCase{true, 90, 70, 90, false},
                                           ScoreCase{true, 90, 90, 90, false},
                                           ScoreCase{true, 90, 95, 95, true},
                                           ScoreCase{false, 90, 70, 70, true},
                                           ScoreCase{false, 90, 90, 90, true}));

TEST_F(ScoreKeeperTest, ChapterScoresComeByGameNumber) {
    ScoreKeeper& k = keeper();
    k.setScore("cap2game3", 55);
    k.setScore("cap2game1", 80);
    k.setScore("cap3game2", 40);
    // Game n lands at index n - 1 and gaps are 0: games 1 and 3 fill indexes 0 and 2 of four,
    // while cap3game2 belongs to another chapter.
    EXPECT_THAT(k.getScoresForCap(2, 4), ElementsAre(80, 0, 55, 0));
    EXPECT_FALSE(logs().contains("Saved scores count and expectedCount do not match!"));
    // Game 6 is beyond the four expected, so the list grows to six entries and the mismatch is
    // logged.
    k.setScore("cap2game6", 20);
    EXPECT_THAT(k.getScoresForCap(2, 4), ElementsAre(80, 0, 55, 0, 0, 20));
    EXPECT_EQ(logs().count(engine::LogType::Warning,
                           "Saved scores count and expectedCount do not match!"),
              1);
}

TEST_F(ScoreKeeperTest, NoScoresGiveZerosWithoutWarning) {
    ScoreKeeper& k = keeper();
    // The profile entry is always in the document, yet it is not taken for a score. An expected
    // count of zero gives an empty list.
    EXPECT_THAT(k.getScoresForCap(2, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(k.getScoresStartingWith("cap", 0), ElementsAre());
    EXPECT_EQ(logs().countContaining("do not match"), 0);
}

TEST_F(ScoreKeeperTest, ChapterOneLeavesChaptersTenToNineteenOutButThePrefixRuleDoesNot) {
    ScoreKeeper& k = keeper();
    k.setScore("cap1game2", 60);
    k.setScore("cap12game1", 99);
    // Shares the prefix "cap1" and game number 2 with cap1game2, so in the prefix query its 98
    // takes the place of 60 at index 1.
    k.setScore("cap10game2", 98);
    EXPECT_THAT(k.getScoresForCap(1, 2), ElementsAre(0, 60));
    EXPECT_THAT(k.getScoresForCap(12, 1), ElementsAre(99));
    // By prefix, later keys with the same game number overwrite earlier ones.
    EXPECT_THAT(k.getScoresStartingWith("cap1", 2), ElementsAre(99, 98));
}

TEST_F(ScoreKeeperTest, GameNumbersFarBeyondTheExpectedCountAreIgnoredWithTheWarning) {
    // The highest game number still accepted when four games are expected.
    const int limit = 4 + ScoreKeeper::MAX_GAMES_BEYOND_EXPECTED;
    struct Case {
        std::string key;
        size_t entries;  // of getScoresForCap(2, 4)
    };
    // The boundary is tested from both sides: a game at the limit stretches the list to that size,
    // and one above it is dropped, leaving four entries. The huge numbers must not become a list
    // size, and 2147483647 is the largest 32-bit int, where adding one would overflow.
    const Case cases[] = {
        {"cap2game" + std::to_string(limit), static_cast<size_t>(limit)},
        {"cap2game" + std::to_string(limit + 1), 4},
        {"cap2game2000000000", 4},
        {"cap2game2147483647", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ScoreKeeper& k = keeper();
        // The new keeper loads what the previous round stored, so its scores must be cleared
        // first.
        k.ClearSavedData();
        k.setScore("cap2game1", 80);
        k.setScore(c.key, 10);
        logs().clear();
        std::vector<float> scores = k.getScoresForCap(2, 4);
        ASSERT_EQ(scores.size(), c.entries);
        EXPECT_FLOAT_EQ(scores[0], 80);
        // With four entries the last is game 4, which was never set. Otherwise the last entry is
        // the accepted game itself.
        EXPECT_FLOAT_EQ(scores.back(), c.entries == 4 ? 0.0f : 10.0f);
        EXPECT_EQ(logs().count(engine::LogType::Warning,
                               "Saved scores count and expectedCount do not match!"),
                  1);
    }
}

TEST_F(ScoreKeeperTest, KeysThatAreNoSceneNamesRaiseToTheCaller) {
    ScoreKeeper& k = keeper();
    // Matches the prefix of chapter 2 but has no game number to parse.
    k.setScore("cap2bonus", 10);
    EXPECT_THROW(k.getScoresForCap(2, 1), NuvUtils::FormatError);
    EXPECT_THAT(k.getScoresForCap(3, 1), ElementsAre(0));  // the prefix keeps it out
    // Without this, cap2bonus would still be there to raise its own error before game 0 is tested.
    k.ClearSavedData();
    // Games count from 1, so game 0 has no place in the list.
    k.setScore("cap2game0", 10);
    EXPECT_THROW(k.getScoresForCap(2, 1), std::out_of_range);
}

TEST_F(ScoreKeeperTest, ClearedScoresAreGoneForANewKeeper) {
    keeper().setScore("cap1game1", 80);
    ScoreKeeper::getInstance().ClearSavedData();
    EXPECT_EQ(ScoreKeeper::getInstance().getScore("cap1game1"), 0.0f);
    EXPECT_EQ(fileCopy(kDocument), "{\"profile\":\"default\"}");
    EXPECT_EQ(preferenceCopy(kDocument), "{\"profile\":\"default\"}");
    // A fresh keeper reads the stored document, so a score cleared only in memory would show up
    // again here.
    EXPECT_EQ(keeper().getScore("cap1game1"), 0.0f);
    EXPECT_THAT(ScoreKeeper::getInstance().saveFile().Flags(), ElementsAre("profile"));
}

TEST_F(ScoreKeeperTest, ClearingOnTheDesktopOutlastsWritesStillQueued) {
    // Set before the keeper is made, so that its document goes to the desktop file, which is
    // written in the background.
    engine::Application::overridePlatform(engine::Platform::Linux);
    ScoreKeeper& k = keeper(false);
    for (int i = 1; i <= 20; ++i) {
        k.setScore("cap1game1", i);
    }
    // Comes after twenty queued writes. If an older one landed last, the file would hold a score
    // again.
    k.ClearSavedData();
    StandaloneSaveFileIO::WaitForPendingWrites();
    engine::Preferences::DeleteAll();  // only the desktop file is left to read
    EXPECT_EQ(keeper().getScore("cap1game1"), 0.0f);
    // Making the second keeper may queue a write too, so the queue is drained before the file is
    // read.
    StandaloneSaveFileIO::WaitForPendingWrites();
    EXPECT_EQ(decrypt(read(harness->documentsDir() + "/NuvFolder/" + kDocument + ".sav")),
              "{\"profile\":\"default\"}");
}

TEST_F(ScoreKeeperTest, OneKeeperIsCurrentAtATime) {
    // Must run before any keeper is made. The catch block is used because the exact message text
    // is compared as well as the type.
    try {
        ScoreKeeper::getInstance();
        ADD_FAILURE() << "no error without a keeper";
    } catch (const NuvUtils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "ScoreKeeper not initalized!");
    }
    ScoreKeeper& first = keeper();
    EXPECT_EQ(&ScoreKeeper::getInstance(), &first);
    ScoreKeeper& second = ScoreKeeper::createInstance(
        "ana", false, std::make_shared<NuvUtils::DefaultSceneNameHandler>());
    EXPECT_EQ(&ScoreKeeper::getInstance(), &second);
    EXPECT_EQ(second.saveFile().Name(), "ana_points.sav");
    EXPECT_EQ(second.saveFile().Folder(), "NuvFolder");
    // Drops the current keeper, so neither reference above may be used from here on.
    ScoreKeeper::CleanUp();
    EXPECT_THROW(ScoreKeeper::getInstance(), NuvUtils::InvalidOperationError);
    // The document stays stored.
    EXPECT_TRUE(engine::Preferences::HasKey("ana_points.sav"));
}

}  // namespace
}  // namespace data_test
