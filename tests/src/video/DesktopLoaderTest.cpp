/*
 * Runs one scenario per desktop loading route: place a video where the route looks, call the
 * loader and check the path that ends up playing. Another clip is started first, so the change of
 * media path marks the switch. The table's folder tokens are resolved by expand during the test,
 * when the harness folders are known. The working folder belongs to the whole process, so it is
 * restored after each run.
 */
#include <filesystem>
#include <string>

#include "PlayerFixture.h"

namespace video_test {
namespace {

// Where a desktop loader finds a video and which file it ends up playing; "{content}" and
// "{data}" stand for the content and persistent data folders, other paths are relative to
// the working folder.
struct LoaderCase {
    const char* name;
    const char* placedAt;
    void (*load)(FullscreenPlayer&);
    const char* playedFrom;
};

void PrintTo(const LoaderCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopLoader : public PlayerFixture, public ::testing::WithParamInterface<LoaderCase> {
  protected:
    // Runs after a failed ASSERT as well, so the next test starts in the original folder.
    void TearDown() override { fs::current_path(workingFolder_); }

    std::string expand(std::string path) const {
        for (auto [token, folder] :
             {std::pair{"{content}", h.contentDir()}, std::pair{"{data}", h.dataDir()}}) {
            // rfind with position 0 matches only at the start. "{content}/Video/x.mp4" loses its
            // first 9 characters and gains the content folder; a path without a token comes back
            // unchanged.
            if (path.rfind(token, 0) == 0) {
                path = folder + path.substr(std::string(token).size());
            }
        }
        return path;
    }

  private:
    // Captured while the fixture is constructed, before the test body changes the folder.
    const fs::path workingFolder_ = fs::current_path();
};

TEST_P(DesktopLoader, FindsTheVideoWhereItsBuildKeepsIt) {
    const LoaderCase& c = GetParam();
    // "./Video" is made in the run's own folder.
    fs::current_path(h.root());
    stage("c1i1.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(untilPlaying());
    // A relative placedAt resolves against the working folder, so this has to follow the change to
    // h.root().
    std::string placed = expand(c.placedAt);
    fs::create_directories(fs::path(placed).parent_path());
    fs::copy_file(fixture("short.mp4"), placed);

    c.load(*player());
    // Playing alone would already be true for the intro, so the wait also requires its "c1i1" to
    // be gone from the path.
    ASSERT_TRUE(stepUntil(
        [] { return playing() && video()->mediaPath().find("c1i1") == std::string::npos; }));
    EXPECT_EQ(video()->mediaPath(), expand(c.playedFrom));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// The packaged case asks for "videos/x.mp4", but the data lies in resources as "x.bytes" and is
// played from a temporary file in the data folder.
INSTANTIATE_TEST_SUITE_P(
    Loaders, DesktopLoader,
    ::testing::Values(
        LoaderCase{"BesideTheProgram", "Video/x.mp4",
                   [](FullscreenPlayer& p) { p.StandaloneLoad("x.mp4"); }, "./Video/x.mp4"},
        LoaderCase{"InTheDataFolder", "{content}/Video/x.mp4",
                   [](FullscreenPlayer& p) { p.MacLoad("x.mp4"); }, "{content}/Video/x.mp4"},
        LoaderCase{"PackagedResourceWhenNotBesideTheProgram", "{content}/resources/x.bytes",
                   [](FullscreenPlayer& p) { p.StandaloneLoad("videos/x.mp4"); },
                   "{data}/nuv_tmp.mp4"},
        LoaderCase{"StreamingAssets", "{content}/streaming/x.mp4",
                   [](FullscreenPlayer& p) { p.LoadFromStreamingAssets("x.mp4"); },
                   "{content}/streaming/x.mp4"}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace video_test
