#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/testing/LogCapture.h"
#include "src/data/SaveFile.h"
#include "src/data/StandaloneSaveFileIO.h"

extern char** environ;

namespace data_test {
namespace {

namespace fs = std::filesystem;
using NuvUtils::Data::SaveDocument;
using NuvUtils::Data::SaveFile;

constexpr int kKillsPerPlatform = 100;

struct Platform {
    const char* argument;
    engine::Platform platform;
    friend void PrintTo(const Platform& p, std::ostream* os) { *os << p.argument; }
};

// Starts the flusher, waits until it has loaded, lets it run for a random moment, kills it.
// Returns what it reported when it had loaded ('R' read, 'N' new), or 0 when it never did.
char runAndKill(const std::string& root, const char* platform, std::mt19937& random) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return 0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end stays open in the child under a known number.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 10);
    std::string program = NUV_SAVE_FILE_FLUSHER;
    std::string fd = "10";
    std::string platformArgument = platform;
    std::string rootArgument = root;
    char* argv[] = {program.data(), rootArgument.data(), platformArgument.data(), fd.data(),
                    nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return 0;
    }
    char ready = 0;
    pollfd waitFor{pipeFds[0], POLLIN, 0};
    if (poll(&waitFor, 1, 20000) == 1 && read(pipeFds[0], &ready, 1) != 1) {
        ready = 0;
    }
    close(pipeFds[0]);
    // A kill at a random moment within the next few flushes.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 12000)(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return ready;
}

class SaveFileCrash : public ::testing::TestWithParam<Platform> {
  protected:
    void SetUp() override {
        root = (fs::temp_directory_path() /
                ("nuv_crash_" + std::to_string(getpid()) + "_" + GetParam().argument))
                   .string();
        fs::remove_all(root);
        fs::create_directories(root + "/content");
        std::ofstream(root + "/content/settings.json") << "{\"saveFileKey\": \"cr4shK3y\"}";
    }
    void TearDown() override {
        engine::Statics::resetAll();
        engine::Debug::setConsoleSink(true);
        fs::remove_all(root);
    }
    // A fresh start of the system in the test folder, as the next run would see it.
    void freshStart() {
        engine::Statics::resetAll();
        engine::Debug::setConsoleSink(false);
        engine::Application::setPersistentDataPath(root + "/data");
        engine::Application::setDocumentsPath(root + "/documents");
        engine::Application::setContentPath(root + "/content");
        engine::Application::overridePlatform(GetParam().platform);
    }
    // The temporary files of atomic replaces found anywhere under the test folder.
    std::vector<std::string> leftoverTemporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }
    std::string root;
};

TEST_P(SaveFileCrash, AKillDuringAnyFlushLeavesTheOldOrTheNewDocument) {
    freshStart();
    {
        SaveFile first("Product", "settings");
        first.Set("COUNTER", 0);
        first.Flush();
        NuvUtils::Data::StandaloneSaveFileIO::WaitForPendingWrites();
    }
    std::mt19937 random(20240305);
    int last = 0;
    for (int round = 0; round < kKillsPerPlatform; ++round) {
        ASSERT_EQ(runAndKill(root, GetParam().argument, random), 'R') << "round " << round;
        freshStart();
        engine::testing::LogCapture logs;
        SaveFile save("Product", "settings");
        ASSERT_FALSE(save.IsNewSaveFile()) << "round " << round;
        ASSERT_EQ(logs.countContaining("Failed to read SaveFile"), 0) << "round " << round;
        int counter = save["COUNTER"].AsInt();
        ASSERT_GE(counter, last) << "round " << round;
        last = counter;
        // Nothing the killed writes left behind outlasts a start.
        ASSERT_EQ(leftoverTemporaries(), std::vector<std::string>{}) << "round " << round;
        // Every copy that exists is whole, not only the first one read.
        for (const auto& layer : save.IOLayers()) {
            if (layer->SaveFileExists("Product", "settings")) {
                ASSERT_TRUE(SaveDocument::Parse(layer->ReadFile("Product", "settings", true)))
                    << layer->ClassName() << " round " << round;
            }
        }
    }
    EXPECT_GT(last, 0) << "the flusher got to flush at all";
}

INSTANTIATE_TEST_SUITE_P(Platforms, SaveFileCrash,
                         ::testing::Values(Platform{"android", engine::Platform::Android},
                                           Platform{"desktop", engine::Platform::Linux}),
                         [](const auto& info) { return std::string(info.param.argument); });

}  // namespace
}  // namespace data_test
