// Feeds arbitrary bytes to the project file reader as "project.json", then hands what was read
// to the application (identity and quality levels). A file it cannot read is refused with false.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/QualitySettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = [] {
        engine::Debug::setConsoleSink(false);
        return std::filesystem::temp_directory_path() /
               ("nuv-fuzz-project-" + std::to_string(static_cast<long>(::getpid())) + ".json");
    }();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::ProjectSettings settings;
    if (settings.load(file.string())) {
        settings.apply();
        int level = engine::QualitySettings::GetQualityLevel();
        if (level < 0 || (!settings.qualityLevels.empty() &&
                          level >= static_cast<int>(settings.qualityLevels.size()))) {
            std::abort();
        }
    }
    return 0;
}
