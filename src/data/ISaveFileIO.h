#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace NuvUtils::Data {

// Listener of a back-end's write reports: whether the write succeeded.
using FileWriteHandler = std::function<void(bool success)>;

// A storage back-end of save files.
class ISaveFileIO {
  public:
    virtual ~ISaveFileIO() = default;

    // Raised (on the main thread) when a write has ended.
    virtual engine::Event<bool>& FileWriteCompelte() = 0;
    // The stored document text, decrypted when `encrypted`; throws when there is none or it
    // cannot be read.
    virtual std::string ReadFile(const std::string& folderName, const std::string& fileName,
                                 bool encrypted) = 0;
    // Stores `data`, encrypted first when `encrypted`; the end is reported through
    // FileWriteCompelte.
    virtual void WriteFile(const std::string& folderName, const std::string& fileName,
                           const std::string& data, bool encrypted) = 0;
    // Whether a stored copy exists; never throws.
    virtual bool SaveFileExists(const std::string& folderName, const std::string& fileName) = 0;
    // The back-end's class name, for messages.
    virtual std::string ClassName() const = 0;
    // When the stored copy was last written; none when unknown. A load prefers a copy written
    // after the first readable one, so that a copy whose last write failed cannot hide a newer
    // one.
    virtual std::optional<std::chrono::file_clock::time_point> LastWriteTime(
        const std::string& folderName, const std::string& fileName) {
        (void)folderName;
        (void)fileName;
        return std::nullopt;
    }
};

}  // namespace NuvUtils::Data
