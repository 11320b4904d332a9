/*
 * Checks that opening a URL starts the system's opener with the address as a single argument and
 * leaves no zombie process behind. The test puts a small shell script named xdg-open first on
 * PATH, lets it record its arguments, and polls until the record exists and no ended child is
 * left. Ended children are found through Linux's /proc.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Children of this process that have ended but were never waited for.
std::vector<std::string> zombieChildren() {
    std::vector<std::string> zombies;
    // The kernel lists children under the thread that started them, so the lists of all threads
    // are read, not just the main thread's.
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        std::string pid;
        while (children >> pid) {
            std::ifstream stat("/proc/" + pid + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), {});
            // The process name stands in parentheses and may itself contain spaces or parentheses,
            // so the last one is searched for. The state letter comes two characters after it: in
            // "12 (a) b) Z 1" that is Z.
            size_t close = text.rfind(')');
            if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z') {
                zombies.push_back(pid);
            }
        }
    }
    return zombies;
}

TEST(OpenURL, TheOpenerIsStartedWithTheAddressAsOneArgumentAndReapedWhenItEnds) {
    engine::testing::Harness h;
    // A stand-in opener early on the search path writes its arguments and ends at once.
    fs::path bin = fs::path(h.root()) / "bin";
    fs::create_directories(bin);
    fs::path seen = fs::path(h.root()) / "seen";
    {
        // The inner scope closes the script before it is run; Linux refuses to execute a file that
        // is open for writing.
        std::ofstream opener(bin / "xdg-open");
        // The script writes to a .part file and renames it, so the awaited name appears only once
        // its content is complete.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".part'\n"
               << "mv '" << seen.string() << ".part' '" << seen.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    // The space and the semicolon would split the address or run a second command if a shell read
    // it.
    Application::OpenURL("https://example.org/a b?x=1;echo hi");
    setenv("PATH", oldPath.c_str(), 1);

    // The opener is another process: its end is awaited for real, within a generous bound.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((!fs::exists(seen) || !zombieChildren().empty()) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(seen);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\nhttps://example.org/a b?x=1;echo hi\n");
    EXPECT_TRUE(zombieChildren().empty());
}

}  // namespace
