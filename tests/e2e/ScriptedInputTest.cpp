#include <gtest/gtest.h>

#include "NuvRun.h"

namespace {

// The sample magazine driven as a child (or a parent at the keyboard) would: the page number
// typed into its field, then the next-page button.
TEST(ScriptedInput, APageNumberTypedIntoTheMagazineTurnsToItsSpread) {
    TempDir dir;
    auto script = dir.write("magazine.txt",
                            "expect-scene Revista1\n"
                            "click-object Canvas/PageNumber/Field\n"
                            "key Backspace\n"
                            "key Backspace\n"
                            "type 7\n"
                            "key Return\n"
                            "expect-log Loading:6\n"
                            "click-object Canvas/Next\n"
                            "frames 1\n"
                            "expect-log Loading:8\n"
                            "quit\n");
    auto run =
        NuvRun::start({"--fast", "--content", LocalContent(dir), "--data-dir", dir.path + "/data",
                       "--scene", "Revista1", "--seconds", "30", "--script", script},
                      NuvRun::Limits::within(60));
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
