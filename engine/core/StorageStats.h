#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Free and total bytes of the file system holding a folder.
struct StorageInfo {
    uint64_t availableBytes = 0;
    uint64_t totalBytes = 0;
};

// Storage statistics of the device (statvfs here). Tests may pin the free space.
class StorageStats {
public:
    // Statistics for the file system of `path`; empty when it cannot be read.
    static std::optional<StorageInfo> query(const std::string& path);
    // Makes every query report this many free bytes (tests); nullopt restores the real value.
    static void overrideAvailable(std::optional<uint64_t> bytes);
};

}  // namespace engine
