/*
 * Tests the desktop back-end of a save file, which writes encrypted copies in the background and
 * reports each result on the main thread. A flush queues a write, and its report arrives with a
 * later frame, when pending writes are waited for, or on quitting. Tests therefore step or wait
 * before they look at counters or files. Failure cases block the target path or corrupt the copy
 * beforehand.
 */
#include "src/data/StandaloneSaveFileIO.h"

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "src/data/SaveFile.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using namespace NuvUtils::Data;

class StandaloneSaveFileIOTest : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Must be set before a test makes its SaveFile, so that the desktop back-end is among its
        // layers.
        engine::Application::overridePlatform(engine::Platform::Linux);
    }
    std::string desktopPath(const std::string& name) const {
        return harness->documentsDir() + "/Product/" + name + ".sav";
    }
    // Counts the desktop back-end's reports (success, failure).
    // The first start's own write is waited for and not counted.
    void countReports(SaveFile& save) {
        StandaloneSaveFileIO::WaitForPendingWrites();
        // The handler captures the fixture, which outlives the save files because those are local
        // to the test bodies.
        save.IOLayers()[0]->FileWriteCompelte().add([this](bool ok) { (ok ? good : bad)++; });
    }
    int good = 0;
    int bad = 0;
};

TEST_F(StandaloneSaveFileIOTest, WritesInTheBackgroundAndReportsOnTheMainThreadNextFrame) {
    SaveFile save("Product", "settings", true, true);
    countReports(save);
    save.Set("A", "1");
    save.Flush();
    // Holds even if the background write has already finished, since no frame has run yet.
    EXPECT_EQ(good, 0) << "reports wait for the main thread";
    ASSERT_TRUE(stepUntil([&] { return good == 1; }));
    EXPECT_EQ(decrypt(read(desktopPath("settings"))), "{\"A\":\"1\"}");
    // Two writes: the first start's own and the flush above.
    EXPECT_EQ(logs().count(engine::LogType::Log, "Writing to " + desktopPath("settings")), 2);
}

TEST_F(StandaloneSaveFileIOTest, TheNewestOfManyQuickFlushesIsWhatStays) {
    SaveFile save("Product", "settings", true, true);
    countReports(save);
    for (int i = 0; i < 40; ++i) {
        save.Set("COUNTER", i);
        save.Flush();
    }
    StandaloneSaveFileIO::WaitForPendingWrites();
    // Every flush gets its report, although only the last value, 39, has to remain in the file.
    EXPECT_EQ(good, 40);
    EXPECT_EQ(decrypt(read(desktopPath("settings"))), "{\"COUNTER\":\"39\"}");
    // Removes the preference copy, so the second SaveFile can get 39 only from the desktop file.
    engine::Preferences::DeleteAll();
    SaveFile again("Product", "settings");
    EXPECT_EQ(again["COUNTER"].AsInt(), 39);
}

TEST_F(StandaloneSaveFileIOTest, QuittingWaitsForPendingWrites) {
    SaveFile save("Product", "settings", true, true);
    countReports(save);
    save.Set("A", "last");
    save.Flush();
    // No frame is stepped here: quitting itself must finish the write and deliver its report.
    engine::Application::notifyQuitting();
    EXPECT_EQ(good, 1);
    EXPECT_EQ(decrypt(read(desktopPath("settings"))), "{\"A\":\"last\"}");
}

TEST_F(StandaloneSaveFileIOTest, AWriteThatKeepsFailingIsReportedAsAFailure) {
    fs::create_directories(desktopPath("settings"));  // a folder where the file should go
    SaveFile save("Product", "settings", true, true);
    // Attached directly rather than through countReports(), which would first wait and so use up
    // the first start's report, the very one tested here. It cannot be missed, because reports are
    // not delivered before the main thread waits or steps.
    save.IOLayers()[0]->FileWriteCompelte().add([this](bool ok) { (ok ? good : bad)++; });
    StandaloneSaveFileIO::WaitForPendingWrites();
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(logs().count(engine::LogType::Warning, "Failed to write data: settings - {}"), 1);
    // A failed write must also count as finished, or code waiting for completion would never go
    // on.
    EXPECT_TRUE(save.FileWriteDone());
}

TEST_F(StandaloneSaveFileIOTest, AFolderThatCannotBeMadeFailsTheWriteAtOnce) {
    // A plain file holds the folder's name, so the folder cannot be created. The failure is logged
    // within the constructor, with no wait needed, and no write is started.
    write(harness->documentsDir() + "/Product", "a file in the way");
    SaveFile save("Product", "settings", true, true);
    EXPECT_EQ(logs().count(engine::LogType::Warning, "Failed to write data: settings - {}"), 1);
    EXPECT_EQ(logs().countContaining("Writing to"), 0);
}

TEST_F(StandaloneSaveFileIOTest, ACorruptedDesktopCopyIsPassedOverForThePreferenceCopy) {
    // Decrypts properly but does not parse, so the copy is rejected for its content and the next
    // layer is asked.
    write(desktopPath("settings"), encrypt("not json"));
    engine::Preferences::SetString("settings", encrypt("{\"FROM\":\"preferences\"}"));
    SaveFile save("Product", "settings");
    EXPECT_EQ(logs().count(engine::LogType::Warning,
                           "Failed to read SaveFile settings using StandaloneSaveFileIO."),
              1);
    EXPECT_EQ(save["FROM"].Value(), "preferences");
}

TEST_F(StandaloneSaveFileIOTest, ABackEndGoneBeforeItsReportIsNotCalled) {
    { SaveFile save("Product", "settings", true, true); }
    // The write outlives the save file that queued it: the document still reaches the disk, while
    // its report has no one left to go to.
    StandaloneSaveFileIO::WaitForPendingWrites();
    EXPECT_EQ(logs().countContaining("Failed to write data"), 0);
    EXPECT_EQ(decrypt(read(desktopPath("settings"))), "{}");
}

}  // namespace
}  // namespace data_test
