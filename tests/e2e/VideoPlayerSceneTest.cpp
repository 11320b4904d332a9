#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "NuvRun.h"

namespace {

// The player scene started on its own in the real program, with the tracked content only (no
// generated videos): the test lesson cannot be played, which the player reports before it
// leaves for the main menu instead of waiting on a black screen.
TEST(VideoPlayerScene, StartedOnItsOwnWithoutItsVideoReportsItAndLeavesForTheMenu) {
    TempDir dir;
    auto script = dir.write("player.txt",
                            "wait 1\n"
                            "expect-log Error playing video:FileNotFound\n"
                            "expect-log Loading:Interface\n"
                            "quit\n");
    setenv("NUV_DOCUMENTS_DIR", (dir.path + "/documents").c_str(), 1);
    auto run =
        NuvRun::start({"--fast", "--content", LocalContent(dir), "--data-dir", dir.path + "/data",
                       "--scene", "VideoPlayer", "--seconds", "10", "--script", script});
    unsetenv("NUV_DOCUMENTS_DIR");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
