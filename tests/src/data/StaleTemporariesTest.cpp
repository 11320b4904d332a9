#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "src/data/SaveFile.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using NuvUtils::Data::SaveFile;

// Above the largest process id a Linux system hands out: such a writer is surely gone.
const std::string kGoneWriter = "2147483647";
const std::string kThisProcess = std::to_string(getpid());

struct Leftover {
    std::string name;
    int minutesOld;
    bool removed;
};

class StaleTemporariesTest : public DataFixture {
  protected:
    // Plants each leftover beside `target`, with its age.
    void plant(const std::string& folder, const std::vector<Leftover>& leftovers) {
        for (const Leftover& l : leftovers) {
            const std::string path = folder + "/" + l.name;
            write(path, "half a copy");
            fs::last_write_time(
                path, fs::file_time_type::clock::now() - std::chrono::minutes(l.minutesOld));
        }
    }
    void expectSwept(const std::string& folder, const std::vector<Leftover>& leftovers) {
        for (const Leftover& l : leftovers) {
            EXPECT_EQ(!fs::exists(folder + "/" + l.name), l.removed) << l.name;
        }
    }
};

TEST_F(StaleTemporariesTest, LoadingACopyRemovesWhatKilledWritesOfItLeft) {
    { SaveFile("Folder", "settings"); }
    const std::vector<Leftover> leftovers = {
        {("settings.sav.tmp" + kGoneWriter + "_0"), 0, true},
        // A write of this very process may be under way; only an old one is left over.
        {("settings.sav.tmp" + kThisProcess + "_900"), 0, false},
        {("settings.sav.tmp" + kThisProcess + "_901"), 20, true},
        // Other targets and other names are not touched.
        {("scores.sav.tmp" + kGoneWriter + "_0"), 0, false},
        {"settings.sav.tmpnotes", 20, false},
        {("settings.sav.tmp" + kGoneWriter), 20, false},
    };
    plant(dataDir(), leftovers);
    SaveFile save("Folder", "settings");
    ASSERT_FALSE(save.IsNewSaveFile());
    EXPECT_EQ(logs().countContaining("Flushing"), 1) << "the first start's only";
    expectSwept(dataDir(), leftovers);
}

TEST_F(StaleTemporariesTest, ReplacingAFileRemovesTheLeftoversOfEarlierReplaces) {
    const std::string prefs = fs::path(engine::Preferences::filePath()).filename().string();
    const std::vector<Leftover> leftovers = {
        {(prefs + ".tmp" + kGoneWriter + "_3"), 0, true},
        {(prefs + ".tmp" + kThisProcess + "_77"), 0, false},
    };
    fs::create_directories(dataDir());
    engine::Preferences::HasKey("key");  // the store is loaded before the leftovers appear
    plant(dataDir(), leftovers);
    engine::Preferences::SetString("key", "value");
    ASSERT_TRUE(engine::Preferences::Save());
    expectSwept(dataDir(), leftovers);
}

}  // namespace
}  // namespace data_test
