/*
 * Writes data to temporary files in the persistent data folder and clears them away again. The
 * byte version of WriteToTempFile wraps its block in a stream and calls the stream version, which
 * measures the source, checks the free space, picks a path through GetTempFile and copies in
 * chunks. CleanTempFiles finds the files later by name alone, so its pattern and nameFor must be
 * changed together.
 */
#include "src/data/IOUtility.h"

#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <streambuf>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/StorageStats.h"
#include "src/common/Errors.h"
#include "src/data/StreamingAssetsLoadTask.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {
namespace fs = std::filesystem;
using Common::Logging::NUVLogger;

namespace {
constexpr int kMaxNames = 50;
// The largest value makes an unknown amount of space pass every "too little space" comparison, so
// failed statistics do not block a write.
constexpr int64_t kUnknownSpace = std::numeric_limits<int64_t>::max();

// A read-only, seekable view of a byte block as a stream buffer.
class MemoryBuffer : public std::streambuf {
  public:
    // The bytes are not copied, so the block must outlive the buffer. The const_cast is needed
    // only because setg takes non-const pointers; the class has no write path.
    explicit MemoryBuffer(std::span<const uint8_t> data) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data.data()));
        setg(begin, begin, begin + data.size());
    }

  protected:
    // Without this override tellg would report -1 and the stream version of WriteToTempFile would
    // treat the block as unseekable. A target outside the block is refused and leaves the position
    // as it was; the end itself is allowed.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* target = (dir == std::ios_base::beg   ? eback()
                        : dir == std::ios_base::cur ? gptr()
                                                    : egptr()) +
                       off;
        if (target < eback() || target > egptr()) {
            return pos_type(off_type(-1));
        }
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

// For "txt" the attempts give nuv_tmp.txt, nuv_tmp0+.txt, nuv_tmp1+.txt and so on.
std::string nameFor(int attempt, const std::string& extension) {
    return attempt == 0 ? "nuv_tmp." + extension
                        : "nuv_tmp" + std::to_string(attempt - 1) + "+." + extension;
}
}  // namespace

std::string IOUtility::GetTempFolder() {
    std::string folder = engine::Application::persistentDataPath();
    std::error_code ec;
    // A failure is not reported here; it shows when a file in the folder cannot be opened.
    fs::create_directories(folder, ec);
    return folder + "/";
}

std::optional<std::string> IOUtility::GetTempFile(const std::string& extension) {
    // Drops leading dots, so ".txt" and "txt" name the same file. For empty or all-dot text the
    // search gives npos, which min cuts to the size so that substr returns empty text.
    std::string ext =
        extension.substr(std::min(extension.find_first_not_of('.'), extension.size()));
    std::string folder = GetTempFolder();
    for (int attempt = 0; attempt < kMaxNames; ++attempt) {
        std::string path = folder + nameFor(attempt, ext);
        std::error_code ec;
        // Looks at a link itself and not its target, so a dangling link also counts as taken.
        if (!fs::exists(fs::symlink_status(path, ec))) {
            return path;
        }
        // A leftover under this name is deleted and its name reused. A path from an earlier call
        // therefore holds its content only until the next call with the same extension; callers
        // must finish with it or move it first. A further name is tried only when the deletion
        // fails.
        if (fs::remove(path, ec) && !ec) {
            return path;
        }
        NUVLogger::LogError("Could not delete old temp....");
    }
    return std::nullopt;
}

std::string IOUtility::WriteToTempFile(std::span<const uint8_t> data,
                                       const std::string& extension) {
    MemoryBuffer buffer(data);
    std::istream stream(&buffer);
    return WriteToTempFile(&stream, static_cast<int64_t>(data.size()), extension);
}

std::string IOUtility::WriteToTempFile(std::istream* source, int64_t sourceLength,
                                       const std::string& extension) {
    if (!source) {
        throw ArgumentError("Value cannot be null.", "source");
    }
    std::streampos position = source->tellg();
    // tellg gives -1 for a source that cannot seek. Such a source is copied from where it stands,
    // a seekable one from its beginning.
    bool seekable = position != std::streampos(-1);
    if (seekable) {
        if (sourceLength <= 0) {
            source->seekg(0, std::ios::end);
            std::streamoff left = source->tellg() - position;
            sourceLength = left > 0 ? static_cast<int64_t>(left) : 0;
        }
        source->clear();
        source->seekg(0, std::ios::beg);
    }
    std::string folder = GetTempFolder();
    int64_t free = GetAvailableSpace(folder);
    // The length serves only this check, as the copy runs until the source ends. An unseekable
    // source with no given length skips the check.
    if (sourceLength > 0 && free < sourceLength) {
        throw IOError("Not enough space on device!");
    }
    auto path = GetTempFile(extension);
    if (!path) {
        throw IOError("Could not delete old temp file or use new one withing reason!");
    }
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw IOError("Could not create " + *path);
    }
    std::vector<char> chunk(COPY_CHUNK);
    while (*source) {
        source->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last, partly filled read sets the stream's fail state but still delivers bytes. They
        // are counted and written before the loop tests the stream again.
        std::streamsize got = source->gcount();
        if (got <= 0) {
            break;
        }
        out.write(chunk.data(), got);
        if (!out) {
            throw IOError("Could not write " + *path);
        }
    }
    out.flush();
    // Buffered bytes may reach the disk only now, so a full disk can first show here; the state is
    // checked after closing for that reason.
    out.close();
    if (!out) {
        throw IOError("Could not write " + *path);
    }
    return *path;
}

int64_t IOUtility::GetAvailableSpace(const std::optional<std::string>& path) {
    int64_t free = 0;
    if (TryGetSpaceAndroid(path ? *path : engine::Application::persistentDataPath(), free)) {
        return free;
    }
    return kUnknownSpace;
}

bool IOUtility::TryGetSpaceAndroid(const std::string& path, int64_t& free) {
    auto info = engine::StorageStats::query(path);
    if (!info) {
        NUVLogger::LogError("StatFs failed: no storage statistics for " + path);
        return false;
    }
    // A total of zero is treated as unusable statistics, not as a full disk.
    if (info->totalBytes == 0) {
        return false;
    }
    // The unsigned count is capped before the cast, so a huge value cannot turn negative.
    free = info->availableBytes > static_cast<uint64_t>(kUnknownSpace)
               ? kUnknownSpace
               : static_cast<int64_t>(info->availableBytes);
    return true;
}

std::shared_ptr<StreamingAssetsLoadTask> IOUtility::GetRawFileFromStreamingAsset(
    const std::string& assetName) {
    return StreamingAssetsLoadTask::Start(assetName);
}

bool IOUtility::CleanTempFiles(bool canClean) {
    std::string folder = engine::Application::persistentDataPath();
    std::error_code ec;
    // Having nothing to do counts as success: cleaning not allowed, or no folder.
    if (!canClean || !fs::is_directory(folder, ec)) {
        return true;
    }
    bool all = true;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // fnmatch returns 0 on a match. Directories are passed over even when their name fits.
        if (!entry.is_regular_file(ec) || fnmatch("nuv_tmp*.*", name.c_str(), 0) != 0) {
            continue;
        }
        std::error_code removeError;
        // One file that cannot be removed makes the result false, but the loop goes on to the
        // others.
        if (!fs::remove(entry.path(), removeError) || removeError) {
            all = false;
        }
    }
    return all;
}

}  // namespace NuvUtils::Data
