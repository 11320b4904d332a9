/*
 * Exercises temporary files on a real folder: finding a free name, writing byte blocks or streams,
 * checking free space, cleaning up, and copying a packaged asset in the background. The search for
 * a name links these parts, because writes and asset copies both land in nuv_tmp with the wanted
 * extension and move on to numbered names when an old entry cannot be deleted. A folder with
 * something in it plays the undeletable entry. Asset copies continue between frames, so their
 * tests step the engine until the task reports that it is done.
 */
#include "src/data/IOUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/StorageStats.h"
#include "src/common/Errors.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using NuvUtils::IOError;
using NuvUtils::Data::IOUtility;

// A stream that cannot seek, so its length cannot be found out.
class OneWayBuffer : public std::streambuf {
  public:
    // Only the read area is set up. The base class's seek functions report failure by default,
    // which is what hides the length, and reading past the last byte gives end of file.
    explicit OneWayBuffer(std::string data) : data_(std::move(data)) {
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }

  private:
    // Owns the bytes that the read area points into, so it must not change or move after
    // construction.
    std::string data_;
};

class IOUtilityTest : public DataFixture {
  protected:
    std::string temp(const std::string& name) const { return dataDir() + "/" + name; }
    // Catches IOError alone; an ArgumentError, for example, would escape and fail the test.
    std::string messageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const IOError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(IOUtilityTest, TempFolderIsTheDataFolderMadeWhenMissing) {
    // Removing the folder first proves that asking for it creates it again. The returned path ends
    // in a slash.
    fs::remove_all(dataDir());
    EXPECT_EQ(IOUtility::GetTempFolder(), dataDir() + "/");
    EXPECT_TRUE(fs::is_directory(dataDir()));
}

TEST_F(IOUtilityTest, TempNamesIgnoreLeadingDotsAndReuseOldFiles) {
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), temp("nuv_tmp.mp4"));
    EXPECT_EQ(IOUtility::GetTempFile("..mp4"), temp("nuv_tmp.mp4"));
    write(temp("nuv_tmp.mp4"), "old video");
    EXPECT_EQ(IOUtility::GetTempFile(".mp4"), temp("nuv_tmp.mp4"));
    EXPECT_FALSE(fs::exists(temp("nuv_tmp.mp4"))) << "the old file is deleted";
}

TEST_F(IOUtilityTest, ANameThatCannotBeFreedMovesOnToTheNumberedNames) {
    // A non-empty folder cannot be deleted, like a file another program holds open.
    write(temp("nuv_tmp.mp4/held"), "x");
    write(temp("nuv_tmp0+.mp4/held"), "x");
    // The plain name and number 0 are both blocked, so number 1 is the first free one, and each
    // blocked name logs one error.
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), temp("nuv_tmp1+.mp4"));
    EXPECT_EQ(logs().count(LogType::Error, "Could not delete old temp...."), 2);

    // Together with the two names blocked above, this fills the plain name and numbers 0 to 48,
    // which is all 50 candidates. The search then gives no name, and a write that needs one raises
    // instead.
    for (int i = 1; i < 49; ++i) {
        write(temp("nuv_tmp" + std::to_string(i) + "+.mp4/held"), "x");
    }
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), std::nullopt);
    EXPECT_EQ(messageOf([] {
                  IOUtility::WriteToTempFile(std::vector<uint8_t>{1, 2, 3});
              }),
              "Could not delete old temp file or use new one withing reason!");
}

TEST_F(IOUtilityTest, CopiesByteBlocksAndStreamsWhole) {
    // Two full chunks and 17 bytes more, so the copy has to repeat its loop and also handle a
    // short last chunk.
    std::vector<uint8_t> block(IOUtility::COPY_CHUNK * 2 + 17);
    for (size_t i = 0; i < block.size(); ++i) {
        // The product is cut to one byte, so the pattern runs through all 256 values, zero
        // included.
        block[i] = static_cast<uint8_t>(i * 31);
    }
    std::string path = IOUtility::WriteToTempFile(block);
    EXPECT_EQ(path, temp("nuv_tmp.mp4"));
    EXPECT_EQ(read(path), std::string(block.begin(), block.end()));

    std::istringstream stream("partly read stream");
    // Moves past "partly ", which the copy must still contain.
    stream.seekg(7);
    std::string copy = IOUtility::WriteToTempFile(&stream, 0, "txt");
    EXPECT_EQ(read(copy), "partly read stream") << "a seekable stream is copied from its start";

    OneWayBuffer buffer("one way");
    // This stream cannot be rewound, so it is copied from where it stands.
    std::istream oneWay(&buffer);
    EXPECT_EQ(read(IOUtility::WriteToTempFile(&oneWay, 0, "bin")), "one way");
}

TEST_F(IOUtilityTest, NoSourceIsAnArgumentError) {
    try {
        IOUtility::WriteToTempFile(nullptr);
        FAIL();
    } catch (const NuvUtils::ArgumentError& e) {
        // The error carries the parameter name separately from its message.
        EXPECT_EQ(e.paramName(), "source");
    }
}

TEST_F(IOUtilityTest, TooLittleFreeSpaceRefusesAKnownLengthOnly) {
    engine::StorageStats::overrideAvailable(10'000'000);
    EXPECT_EQ(IOUtility::GetAvailableSpace(), 10'000'000);
    std::vector<uint8_t> twentyMegabytes(20'000'000);
    EXPECT_EQ(messageOf([&] { IOUtility::WriteToTempFile(twentyMegabytes); }),
              "Not enough space on device!");
    std::istringstream small("tiny");
    // The length passed by the caller counts here: 20,000,000 exceeds the free space although the
    // stream holds four bytes.
    EXPECT_EQ(messageOf([&] { IOUtility::WriteToTempFile(&small, 20'000'000, "bin"); }),
              "Not enough space on device!");
    // The refusal comes before a file is created, so nothing is left to clean up.
    EXPECT_FALSE(fs::exists(temp("nuv_tmp.mp4")));

    OneWayBuffer buffer("length unknown");
    std::istream oneWay(&buffer);
    EXPECT_EQ(read(IOUtility::WriteToTempFile(&oneWay)), "length unknown");
}

TEST_F(IOUtilityTest, UnknownFreeSpaceIsLoggedAndNeverBlocks) {
    // When the space cannot be determined the answer is the largest 64-bit number, so a comparison
    // with a wanted length cannot refuse the write.
    EXPECT_EQ(IOUtility::GetAvailableSpace(std::string("/no/such/folder")),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(
        logs().count(LogType::Error, "StatFs failed: no storage statistics for /no/such/folder"),
        1);
    int64_t free = 0;
    EXPECT_TRUE(IOUtility::TryGetSpaceAndroid(dataDir(), free));
    EXPECT_GT(free, 0);
}

TEST_F(IOUtilityTest, CleaningDeletesOnlyTempFilesAtTheTopLevel) {
    write(temp("nuv_tmp.mp4"), "a");
    write(temp("nuv_tmp3+.mp4"), "b");
    // Has the prefix but no dot, which is enough to keep it from being deleted.
    write(temp("nuv_tmp_no_dot"), "keep");
    write(temp("settings.sav"), "keep");
    write(temp("sub/nuv_tmp.mp4"), "keep");
    // With false the files stay in place and the call still reports success.
    EXPECT_TRUE(IOUtility::CleanTempFiles(false));
    EXPECT_TRUE(fs::exists(temp("nuv_tmp.mp4")));
    EXPECT_TRUE(IOUtility::CleanTempFiles());
    EXPECT_FALSE(fs::exists(temp("nuv_tmp.mp4")));
    EXPECT_FALSE(fs::exists(temp("nuv_tmp3+.mp4")));
    EXPECT_TRUE(fs::exists(temp("nuv_tmp_no_dot")));
    EXPECT_TRUE(fs::exists(temp("settings.sav")));
    EXPECT_TRUE(fs::exists(temp("sub/nuv_tmp.mp4")));

    fs::remove_all(dataDir());
    EXPECT_TRUE(IOUtility::CleanTempFiles()) << "no folder: nothing to delete";
}

}  // namespace
}  // namespace data_test

namespace data_test {
namespace {

using NuvUtils::Data::IOUtility;
using NuvUtils::Data::StreamingAssetsLoadTask;

class StreamingAssetCopy : public DataFixture {
  protected:
    // Starts a copy and runs frames until it ends. The check inside does not stop the test, so
    // after a timeout the caller receives an unfinished task.
    std::shared_ptr<StreamingAssetsLoadTask> copy(const std::string& asset) {
        auto task = IOUtility::GetRawFileFromStreamingAsset(asset);
        EXPECT_TRUE(stepUntil([&] { return task->isDone(); }));
        return task;
    }
};

TEST_F(StreamingAssetCopy, CopiesThePackagedFileIntoATemporaryFile) {
    // The explicit length of 11 carries the zero byte along, so a copy that treated the content as
    // a C string would be cut to "video".
    write(harness->contentDir() + "/streaming/c1i1.mp4", std::string("video\0bytes", 11));
    auto task = IOUtility::GetRawFileFromStreamingAsset("c1i1.mp4");
    EXPECT_FALSE(task->isDone()) << "the copy continues between frames";
    ASSERT_TRUE(stepUntil([&] { return task->isDone(); }));
    std::string path = dataDir() + "/nuv_tmp.mp4";
    EXPECT_TRUE(task->result().Success);
    EXPECT_EQ(task->result().FileName, path);
    EXPECT_EQ(read(path), std::string("video\0bytes", 11));
    EXPECT_EQ(logs().count(LogType::Log, "Extracted c1i1.mp4 to " + path), 1);
}

TEST_F(StreamingAssetCopy, APackageFolderWithSpacesAndSignsInItsNameIsCopiedFrom) {
    // Blanks, the number sign and the percent sign have a special meaning in URLs, so a path
    // turned into one without escaping would point elsewhere.
    std::string content = harness->root() + "/Nuv Magazine #1 (100% fun)";
    engine::Application::setContentPath(content);
    write(content + "/streaming/logo.mp4", "logo bytes");
    auto task = copy("logo.mp4");
    ASSERT_TRUE(task->result().Success);
    EXPECT_EQ(read(dataDir() + "/nuv_tmp.mp4"), "logo bytes");
}

// `nuv --content build/release/content` names the package relative to the working folder.
TEST_F(StreamingAssetCopy, APackageFolderNamedRelativeToTheWorkingFolderIsCopiedFrom) {
    std::string content = harness->root() + "/relative/content";
    write(content + "/streaming/logo.mp4", "logo bytes");
    fs::path before = fs::current_path();
    fs::current_path(harness->root() + "/relative");
    engine::Application::setContentPath("content");
    auto task = copy("logo.mp4");
    // The working folder belongs to the whole process. It is restored after the copy has ended but
    // before the assertion, which could leave the test early.
    fs::current_path(before);
    ASSERT_TRUE(task->result().Success);
    EXPECT_EQ(read(dataDir() + "/nuv_tmp.mp4"), "logo bytes");
}

TEST_F(StreamingAssetCopy, AFailedCopyWipesEveryTemporaryFile) {
    // Has nothing to do with the failing asset, yet the clean-up after a failure removes it too.
    write(dataDir() + "/nuv_tmp4+.mp4", "another video's copy");
    auto task = copy("missing.mp4");
    EXPECT_FALSE(task->result().Success);
    EXPECT_EQ(task->result().FileName, std::nullopt);
    EXPECT_FALSE(fs::exists(dataDir() + "/nuv_tmp4+.mp4"));
    // The failure is reported through the result; the task itself ends without an error.
    EXPECT_EQ(task->error(), nullptr);
}

TEST_F(StreamingAssetCopy, NoFreeTemporaryNameEndsAtOnceWithoutSuccess) {
    // The extension follows the asset's name, so the .ogv names have to be blocked here, again all
    // 50 of them.
    write(dataDir() + "/nuv_tmp.ogv/held", "x");
    for (int i = 0; i < 49; ++i) {
        write(dataDir() + "/nuv_tmp" + std::to_string(i) + "+.ogv/held", "x");
    }
    auto task = IOUtility::GetRawFileFromStreamingAsset("song.ogv");
    // No frame has run yet: without a name there is nothing to wait for.
    EXPECT_TRUE(task->isDone());
    EXPECT_FALSE(task->result().Success);
}

}  // namespace
}  // namespace data_test
