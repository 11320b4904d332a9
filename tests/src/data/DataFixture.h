#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Preferences.h"
#include "engine/testing/Harness.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFileWriteQueue.h"

namespace data_test {

namespace fs = std::filesystem;
using engine::LogType;

// The key text the test product ships.
inline constexpr const char* kKey = "k3yT3st!";

// The cipher with the test key.
inline std::string encrypt(const std::string& text) {
    return NuvUtils::Data::Crypto(kKey).Encrypt(text);
}
inline std::string decrypt(const std::string& text) {
    return NuvUtils::Data::Crypto(kKey).Decrypt(text);
}

// A fresh engine with temporary folders, a product settings file holding the save-file key,
// and the phone platform unless a test picks another.
class DataFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>();
        std::ofstream(harness->contentDir() + "/settings.json")
            << "{\"saveFileKey\": \"" << kKey << "\"}";
        engine::Application::overridePlatform(engine::Platform::Android);
        NuvUtils::Data::SaveFileWriteQueue::retryDelay(std::chrono::milliseconds(0));
    }
    void TearDown() override { harness.reset(); }

    engine::testing::LogCapture& logs() { return harness->logs(); }

    // Runs frames until `done` holds, for work on other threads (file writes, transfers) that
    // the manual clock does not pace; false after `realSeconds` of wall-clock time.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 20) {
        return harness->runUntilInRealTime(done, realSeconds);
    }
    std::string dataDir() const { return harness->dataDir(); }

    static std::string read(const std::string& path) {
        std::string text;
        engine::ReadWholeFile(path, text);
        return text;
    }
    static void write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The phone's file copy of a document, and the preference copy, decrypted.
    std::string fileCopyPath(const std::string& name) const {
        return dataDir() + "/" + name + ".sav";
    }
    std::string fileCopy(const std::string& name) const {
        return decrypt(read(fileCopyPath(name)));
    }
    static std::string preferenceCopy(const std::string& name) {
        return decrypt(engine::Preferences::GetString(name));
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

}  // namespace data_test
