#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "src/data/StreamingAssetsLoadTask.h"

namespace NuvUtils::Data {

// Temporary files in the persistent data folder ("nuv_tmp.<ext>", then "nuv_tmp0+.<ext>",
// "nuv_tmp1+.<ext>", ...): free-space checks, copies of streams and byte blocks, and clean-up.
class IOUtility {
  public:
    // The persistent data folder followed by "/", created when missing.
    static std::string GetTempFolder();
    // A free temporary file path for the extension (leading dots ignored): the first name that
    // does not exist or whose old file can be deleted; none after 50 names.
    static std::optional<std::string> GetTempFile(const std::string& extension);
    // Copies a byte block into a new temporary file and returns its path.
    static std::string WriteToTempFile(std::span<const uint8_t> data,
                                       const std::string& extension = "mp4");
    // Copies a stream into a new temporary file and returns its path. `sourceLength` 0 means
    // unknown (a seekable stream is measured). Throws ArgumentError for no source and IOError
    // when the device has too little space or no temporary name is free.
    static std::string WriteToTempFile(std::istream* source, int64_t sourceLength = 0,
                                       const std::string& extension = "mp4");
    // Free bytes of the file system holding `path` (the persistent data folder by default);
    // the largest 64-bit value when that cannot be found out.
    static int64_t GetAvailableSpace(const std::optional<std::string>& path = std::nullopt);
    // Asks the device's storage statistics for the free space of `path`.
    static bool TryGetSpaceAndroid(const std::string& path, int64_t& free);
    // Copies the packaged file `assetName` (streaming-assets folder) into a temporary file,
    // between frames: on success the result names the copy; on failure every temporary file is
    // deleted and the result is Success false.
    static std::shared_ptr<StreamingAssetsLoadTask> GetRawFileFromStreamingAsset(
        const std::string& assetName);
    // Deletes every temporary file when `canClean`; false when a deletion failed.
    static bool CleanTempFiles(bool canClean = true);

    // Size of the chunks a stream is copied in.
    static constexpr size_t COPY_CHUNK = 1048576;
};

}  // namespace NuvUtils::Data
