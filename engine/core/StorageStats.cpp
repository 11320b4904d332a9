/*
 * Measures a file system with statvfs and lets a pinned value replace the free space.
 */
#include "engine/core/StorageStats.h"

#include <sys/statvfs.h>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Override {
    std::optional<uint64_t> available;
};
}  // namespace

std::optional<StorageInfo> StorageStats::query(const std::string& path) {
    struct statvfs st {};
    StorageInfo info;
    if (statvfs(path.c_str(), &st) == 0) {
        // Widened before multiplying: 2,000,000 blocks of 4096 bytes make 8,192,000,000, too much
        // for 32 bits.
        info.availableBytes = static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
        info.totalBytes = static_cast<uint64_t>(st.f_blocks) * st.f_frsize;
    } else if (!StaticSlot<Override>::get().available) {
        return std::nullopt;
    }
    if (auto pinned = StaticSlot<Override>::get().available) {
        info.availableBytes = *pinned;
    }
    return info;
}

void StorageStats::overrideAvailable(std::optional<uint64_t> bytes) {
    StaticSlot<Override>::get().available = bytes;
}

}  // namespace engine
