#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/logging/LogClock.h"

namespace logging_test {

namespace fs = std::filesystem;

// One line the engine console received.
struct ConsoleLine {
    std::string text;
    engine::LogType type;
};

// Fresh class-wide state, a private data folder, UTC and a pinned clock, and a record of every
// console line (on whatever thread it was logged).
class LoggingFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Statics::resetAll();
        engine::Debug::setConsoleSink(false);
        root = fs::temp_directory_path() /
               ("nuv_logging_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        dataDir = (root / "data").string();
        engine::Application::setPersistentDataPath(dataDir);
        pinClock(2024, 3, 5, 14, 7, 9);
        listen();
    }
    void TearDown() override {
        engine::Statics::resetAll();
        engine::Debug::setConsoleSink(true);
        if (!std::getenv("NUV_KEEP_TEST_FILES"))
            fs::remove_all(root);
    }

    // (Re)attaches the console recorder; class-wide resets drop it.
    void listen() {
        engine::LogStream::add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                std::lock_guard lock(consoleMutex);
                console.push_back({text, type});
            });
    }

    static std::chrono::system_clock::time_point at(int year, int month, int day, int hour,
                                                    int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return std::chrono::system_clock::from_time_t(timegm(&t));
    }
    void pinClock(int year, int month, int day, int hour, int minute, int second) {
        pinned = at(year, month, day, hour, minute, second);
        NuvUtils::Common::Logging::LogClock::pin(pinned);
    }
    // Resets class-wide state as the end of a run does, then sets the test's folder, clock and
    // console recorder again.
    void restart() {
        engine::Statics::resetAll();
        engine::Application::setPersistentDataPath(dataDir);
        NuvUtils::Common::Logging::LogClock::pin(pinned);
        listen();
    }

    std::vector<ConsoleLine> consoleLines() {
        std::lock_guard lock(consoleMutex);
        return console;
    }
    // How many console lines have exactly this text and kind.
    int consoleCount(const std::string& text, engine::LogType type) {
        int n = 0;
        for (const auto& line : consoleLines()) {
            n += (line.text == text && line.type == type) ? 1 : 0;
        }
        return n;
    }

    // Names of the files in a folder matching a prefix, sorted.
    static std::vector<std::string> filesStartingWith(const std::string& folder,
                                                      const std::string& prefix) {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                out.push_back(name);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string readFile(const std::string& path) {
        std::string text;
        engine::ReadWholeFile(path, text);
        return text;
    }

    fs::path root;
    std::string dataDir;
    std::chrono::system_clock::time_point pinned;
    std::mutex consoleMutex;
    std::vector<ConsoleLine> console;
};

}  // namespace logging_test
