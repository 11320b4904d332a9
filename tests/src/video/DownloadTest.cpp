/*
 * Tests how download lists are parsed and what the downloader does when it starts. The typed suite
 * runs the same JSON through both list classes, which must agree: members file0, file1 and so on
 * are read until a number is missing, with sizes written as decimal strings. The downloader tests
 * show that starting logs a deprecation without changing the state, and that a second instance
 * removes itself while the first lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/video/GenericDownloadList.h"
#include "src/video/Pombo4VideoList.h"
#include "src/video/VideoDownloader.h"

namespace {

using NuvUtils::Video::GenericDownloadList;
using NuvUtils::Video::Pombo4VideoList;
using NuvUtils::Video::VideoDownloader;

// names and sizes run in parallel: entry i of both comes from member "file" plus i.
struct ListCase {
    const char* name;
    const char* json;
    std::vector<std::string> names;
    std::vector<int64_t> sizes;
};

template <typename List>
class DownloadListParse : public ::testing::Test {
  protected:
    // Gives each test a running engine before it creates its objects.
    engine::testing::Harness h;
};

using ListTypes = ::testing::Types<GenericDownloadList, Pombo4VideoList>;
TYPED_TEST_SUITE(DownloadListParse, ListTypes);

TYPED_TEST(DownloadListParse, ReadsTheNumberedMembersUpToTheFirstGap) {
    // 9000000000 does not fit in 32 bits, so sizes must be kept as 64-bit values. In the gap case
    // file2 is ignored because file1 is missing, and without file0 the result is empty even though
    // file1 is there.
    const std::vector<ListCase> cases = {
        {"TwoFiles",
         R"({"file0": {"name": "cap1part1.mp4", "size": "1048576"},
             "file1": {"name": "cap1part2.mp4", "size": "9000000000"}})",
         {"cap1part1.mp4", "cap1part2.mp4"},
         {1048576, 9000000000}},
        {"GapAfterTheFirst",
         R"({"file0": {"name": "a.mp4", "size": "10"}, "file2": {"name": "c.mp4", "size": "30"}})",
         {"a.mp4"},
         {10}},
        {"NoFirstMember", R"({"file1": {"name": "b.mp4", "size": "20"}, "other": 1})", {}, {}},
        {"Empty", "{}", {}, {}},
    };
    for (const ListCase& c : cases) {
        // A new object for each case keeps entries of the previous list out of the comparison.
        auto& list = engine::GameObject::Create(c.name).AddComponent<TypeParam>();
        list.parse(c.json);
        EXPECT_EQ(list.getFileNames(), c.names) << c.name;
        EXPECT_EQ(list.getFileSizez(), c.sizes) << c.name;
    }
}

TYPED_TEST(DownloadListParse, AMalformedListIsAFormatErrorAndChangesNothing) {
    auto& list = engine::GameObject::Create("List").AddComponent<TypeParam>();
    // A valid list goes in first, so a failed parse that cleared or partly replaced it would show
    // at the end.
    list.parse(R"({"file0": {"name": "kept.mp4", "size": "5"}})");
    // Covers text that is not JSON, a top level that is no object, missing members, and bad sizes:
    // trailing text, a bare number instead of a string, and a value above the 64-bit maximum of
    // about 9.2e18.
    for (const char* bad : {
             "not json",
             "[1, 2]",
             R"({"file0": {"size": "5"}})",
             R"({"file0": {"name": "a.mp4", "size": "5 MB"}})",
             R"({"file0": {"name": "a.mp4", "size": 5}})",
             R"({"file0": {"name": "a.mp4", "size": "99999999999999999999"}})",
             R"({"file0": {"name": "a.mp4"}})",
         }) {
        EXPECT_THROW(list.parse(bad), NuvUtils::FormatError) << bad;
    }
    EXPECT_EQ(list.getFileNames(), std::vector<std::string>{"kept.mp4"});
    EXPECT_EQ(list.getFileSizez(), std::vector<int64_t>{5});
}

TEST(VideoDownloaderTest, StartingRaisesTheDeprecationAndLeavesTheStateUnchecked) {
    engine::testing::Harness h;
    // The state is static and can be read before a downloader exists, which gives the value to
    // compare with afterwards.
    EXPECT_EQ(VideoDownloader::VideoState(), VideoDownloader::State::CEHCK_NOT_RUN);
    auto& downloader = engine::GameObject::Create("Downloader").AddComponent<VideoDownloader>();
    h.runFrames(3);
    // One message after three frames shows that it is raised at the start and not on each frame.
    EXPECT_EQ(h.logs().countContaining("Video download has been deprecated!"), 1);
    EXPECT_EQ(VideoDownloader::VideoState(), VideoDownloader::State::CEHCK_NOT_RUN);
    EXPECT_TRUE(downloader.filesToDownload.empty());
    EXPECT_FALSE(downloader.downloading);
}

TEST(VideoDownloaderTest, ASecondDownloaderWhileTheFirstLivesRemovesItself) {
    engine::testing::Harness h;
    auto& first = engine::GameObject::Create("First").AddComponent<VideoDownloader>();
    auto& other = engine::GameObject::Create("Second");
    other.AddComponent<VideoDownloader>();
    h.runFrames(2);
    EXPECT_TRUE(first.isOriginal());
    // Only the component goes; its game object remains and can still be queried.
    EXPECT_EQ(other.GetComponent<VideoDownloader>(), nullptr);
    EXPECT_EQ(h.logs().countContaining("Video download has been deprecated!"), 1)
        << "the removed one never starts";
}

}  // namespace
