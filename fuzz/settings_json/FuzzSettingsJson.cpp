// Feeds arbitrary bytes to the product settings reader as "settings.json" and reads every value
// the product asks for as text, as a number and as a count. Anything unreadable is missing.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/common/ProductSettings.h"

namespace {
// Every key is read in all three ways whatever its usual kind, so text is also asked for as a
// number and a number as text.
const char* const kKeys[] = {"saveFileKey",
                             "publisherServiceUrl",
                             "connectivityPublisherUrl",
                             "onlineLoggerKey",
                             "connectivityMaxBodyBytes",
                             "serviceMaxBodyBytes",
                             "httpLoaderMaxBodyBytes",
                             "httpLoaderTimeoutSeconds",
                             "onlineLoggerTimeoutSeconds",
                             "missing"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Set up on the first input only; later inputs overwrite settings.json in the same folder,
    // which the process id keeps apart from other runs.
    static const std::filesystem::path root = [] {
        engine::Debug::setConsoleSink(false);
        auto dir = std::filesystem::temp_directory_path() /
                   ("nuv-fuzz-settings-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    // The temporary stream closes at the semicolon, so the file is complete before the first key
    // is read.
    std::ofstream(root / "settings.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Clears state kept from the previous input before the new file is read. The content path is
    // set after the reset, so it holds whatever the reset clears.
    engine::Statics::resetAll();
    engine::Application::setContentPath(root.string());
    for (const char* key : kKeys) {
        (void)NuvUtils::ProductSettings::GetString(key);
        // A missing number is fine; only one that is present but infinite or NaN aborts.
        if (auto number = NuvUtils::ProductSettings::GetNumber(key);
            number && !std::isfinite(*number)) {
            std::abort();
        }
        // 7 is the fallback handed in, so a negative result can't come from it.
        if (NuvUtils::ProductSettings::GetCount(key, 7) < 0) {
            std::abort();
        }
    }
    return 0;
}
