/*
 * Drives a writer that stores a text, reads it back and tries again on later frames while the
 * proof fails, giving up after five attempts. The writer is a component on a game object, so the
 * harness's frames are its retry clock. Some tests use an in-memory file system that spoils a set
 * number of reads and records the texts written; others put the real file access back to cover
 * encryption, JSON checking and paths that cannot be written.
 */
#include "src/data/RedundantFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using NuvUtils::Data::RedundantFileWriter;

constexpr const char* kPermanent = "failed permenantly!";

// A file system whose reads give back something else while `badReads` lasts.
struct FlakyFiles {
    // Each read uses up one, whatever the path, so 4 spoils the first four read-backs and lets the
    // fifth match.
    int badReads = 0;
    std::vector<std::string> written;  // every text written, in order
    std::map<std::string, std::string> files;

    // The returned functions keep a pointer to this object, so it must outlive their use by the
    // writer.
    RedundantFileWriter::FileAccess access() {
        return {[this](const std::string& path, const std::string& text) {
                    written.push_back(text);
                    files[path] = text;
                    // The write reports success, so a failure can come to light only in the
                    // read-back.
                    return true;
                },
                [this](const std::string& path, std::string& text) {
                    text = files[path];
                    if (badReads > 0) {
                        --badReads;
                        text += "?";
                    }
                    return true;
                }};
    }
};

class RedundantFileWriterTest : public DataFixture {
  protected:
    void SetUp() override {
        // The engine must exist first, because the writer lives on a game object.
        DataFixture::SetUp();
        writer = RedundantFileWriter::getInstance();
        writer->fileAccess = files.access();
    }
    std::string retryWarning(const std::string& path, int count) {
        return "Write to: " + path +
               " failed temporaraly, will retry next frame.(retry count: " + std::to_string(count) +
               ")";
    }
    // Not owned here: the game object holds the component, so the pointer is dead once that object
    // is destroyed.
    RedundantFileWriter* writer = nullptr;
    FlakyFiles files;
};

TEST_F(RedundantFileWriterTest, IsOneSurvivingObjectReplacedAfterItIsDestroyed) {
    EXPECT_EQ(RedundantFileWriter::getInstance(), writer);
    EXPECT_EQ(writer->gameObject().name, "REDUNDANT_FILE_WRITER");
    harness->registerScene("Other", [](engine::Scene&) {});
    harness->loadScene("Other");
    EXPECT_EQ(RedundantFileWriter::getInstance(), writer) << "kept across scene loads";
    // Leaves the old pointer dangling. The next request has to notice this and build a new object.
    engine::DestroyImmediate(&writer->gameObject());
    RedundantFileWriter* fresh = RedundantFileWriter::getInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().name, "REDUNDANT_FILE_WRITER");
}

TEST_F(RedundantFileWriterTest, AProvedWriteNeedsNoRetry) {
    // The temporary writer serves only to lend its default file access, replacing the in-memory
    // one from SetUp.
    writer->fileAccess = RedundantFileWriter().fileAccess;  // the real file system
    std::string path = dataDir() + "/plain.json";
    // The first flag demands valid JSON and the second asks for encryption.
    writer->WriteFile(path, "{\"a\": 1}", true, true);
    harness->runFrames(3);
    EXPECT_EQ(decrypt(read(path)), "{\"a\": 1}");
    EXPECT_EQ(logs().countContaining("Write to:"), 0);
    EXPECT_TRUE(writer->writes.empty());
}

TEST_F(RedundantFileWriterTest, ReadBackDifferingFourTimesThenMatchingEndsWithoutFailure) {
    files.badReads = 4;
    writer->WriteFile("/f", "text");
    // The first attempt happens inside WriteFile, so one text is recorded before any frame has
    // run. Four frames add the other four.
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(files.written.size(), static_cast<size_t>(frame)) << "one attempt per frame";
        harness->step();
    }
    harness->runFrames(3);
    EXPECT_EQ(files.written.size(), 5u);
    // The count in the message starts at 0, so four failed attempts log 0 to 3.
    for (int count = 0; count <= 3; ++count) {
        EXPECT_EQ(logs().count(LogType::Warning, retryWarning("/f", count)), 1);
    }
    EXPECT_EQ(logs().countContaining(kPermanent), 0);
}

TEST_F(RedundantFileWriterTest, FiveFailuresInARowEndPermanently) {
    // More bad reads than there are attempts, so none can succeed: the first four log a warning
    // and the fifth logs the error.
    files.badReads = 100;
    writer->WriteFile("/f", "text");
    harness->runFrames(10);
    EXPECT_EQ(files.written.size(), 5u);
    EXPECT_EQ(logs().countContaining("failed temporaraly"), 4);
    EXPECT_EQ(logs().count(LogType::Error, "Write to: /f failed permenantly!"), 1);
}

TEST_F(RedundantFileWriterTest, ANewerWriteOfThePathCancelsThePendingRetry) {
    // Spoils just the read-back of "old", so /f waits for a retry while /g is proved at once.
    files.badReads = 1;
    writer->WriteFile("/f", "old");
    writer->WriteFile("/g", "other");
    ASSERT_EQ(writer->writes.size(), 1u);
    writer->WriteFile("/f", "new");
    // Without the cancelling, the retry would put "old" back over "new" on the next frame.
    EXPECT_TRUE(writer->writes.empty());
    harness->runFrames(3);
    EXPECT_THAT(files.written, ::testing::ElementsAre("old", "other", "new"));
    EXPECT_EQ(files.files["/f"], "new");
}

TEST_F(RedundantFileWriterTest, AnEncryptedRetryStoresTheContentsEncryptedOnce) {
    files.badReads = 2;
    writer->WriteFile("/secret", "{\"k\":\"v\"}", true, true);
    harness->runFrames(4);
    ASSERT_EQ(files.written.size(), 3u);
    // Each recorded text must give the original after one decryption, which fails if a retry
    // encrypts text that is already encrypted.
    for (const auto& text : files.written) {
        EXPECT_EQ(decrypt(text), "{\"k\":\"v\"}");
    }
}

TEST_F(RedundantFileWriterTest, TextThatIsNotJsonIsNeverProvedWhenJsonIsRequired) {
    writer->fileAccess = RedundantFileWriter().fileAccess;
    std::string path = dataDir() + "/bad.json";
    writer->WriteFile(path, "{not json", true);
    // The text reads back unchanged, so it is the JSON check that refuses it. Eight frames are
    // more than the four retries need.
    harness->runFrames(8);
    EXPECT_EQ(logs().count(LogType::Error, "Write to: " + path + " failed permenantly!"), 1);
    // Failing the check does not undo the write: the text stays in the file.
    EXPECT_EQ(read(path), "{not json");
}

TEST_F(RedundantFileWriterTest, AFileThatCannotBeWrittenIsRetriedAndFails) {
    writer->fileAccess = RedundantFileWriter().fileAccess;
    std::string path = dataDir() + "/folder";
    // A folder at the target path makes the write itself fail, which leads to the same retries as
    // a bad read-back.
    fs::create_directories(path + "/inner");
    writer->WriteFile(path, "x");
    harness->runFrames(8);
    EXPECT_EQ(logs().count(LogType::Error, "Write to: " + path + " failed permenantly!"), 1);
}

}  // namespace
}  // namespace data_test
