/*
 * Checks that saved preferences outlive the process that wrote them and that an unreadable file
 * does not stop new ones from being saved. A restart is played by resetting the static state and
 * then setting the same data path again before the first read.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Simulates a restart: forget everything in memory, keep the files.
void restart() { Statics::resetAll(); }

TEST(Preferences, ValuesSurviveSaveAndRestartButNotAnUnsavedSet) {
    engine::testing::Harness h;
    Preferences::SetInt("LOGO_RETRY_COUNT", 2);
    Preferences::SetString("name", "a\"b\n");
    Preferences::SetFloat("f", 0.25f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("LOGO_RETRY_COUNT", 3);  // a crash before Save loses only this
    std::string data = h.dataDir();
    restart();
    Application::setPersistentDataPath(data);
    EXPECT_EQ(Preferences::GetInt("LOGO_RETRY_COUNT"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "a\"b\n");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("f"), 0.25f);
    EXPECT_EQ(Preferences::GetInt("f", 7), 7);  // wrong kind reads as the default
    EXPECT_FALSE(Preferences::HasKey("missing"));
}

TEST(Preferences, ChildKilledAfterSaveLeavesTheNewValues) {
    engine::testing::Harness h;
    pid_t pid = fork();
    if (pid == 0) {
        // The child works on its own copy of the memory, so 42 can reach the parent only through
        // the file.
        Preferences::SetInt("k", 42);
        Preferences::Save();
        _exit(0);  // no orderly shutdown
    }
    int status = 0;
    // The child must have finished before the parent reads, or the file might not be written yet.
    waitpid(pid, &status, 0);
    std::string data = h.dataDir();
    restart();
    Application::setPersistentDataPath(data);
    EXPECT_EQ(Preferences::GetInt("k"), 42);
}

TEST(Preferences, CorruptFileStartsEmptyAndIsKeptAside) {
    engine::testing::Harness h;
    std::string file = Preferences::filePath();
    std::ofstream(file) << "{ not json";
    // This first read loads the file, so it is what finds the damage, logs it and sets the file
    // aside.
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_TRUE(std::filesystem::exists(file + ".corrupt"));
    EXPECT_EQ(h.logs().countContaining("Preferences file " + file + " is corrupt"), 1);
    Preferences::SetInt("x", 1);
    EXPECT_TRUE(Preferences::Save());
}

}  // namespace
