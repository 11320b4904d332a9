/*
 * Keeps each document as one file in the persistent data folder, encrypted on request. Reading and
 * writing share PathOf and the inherited cipher; reads report failure by exception, writes through
 * the completion event.
 */
#include "src/data/AndroidSaveFileIO.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "src/common/Errors.h"

namespace NuvUtils::Data {

std::string AndroidSaveFileIO::PathOf(const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/" + fileName + ".sav";
}

std::string AndroidSaveFileIO::ReadFile(const std::string&, const std::string& fileName,
                                        bool encrypted) {
    std::string stored = SaveFileCopy::ReadStoredFile(PathOf(fileName));
    return SaveFileCopy::Decode(crypto, stored, encrypted, "Could not parse data");
}

void AndroidSaveFileIO::WriteFile(const std::string&, const std::string& fileName,
                                  const std::string& data, bool encrypted) {
    bool ok = false;
    // Encrypt throws on empty text or without a usable key; such an exception becomes a false
    // result and the previous file stays untouched.
    try {
        std::string text = encrypted ? crypto.Encrypt(data) : data;
        ok = engine::WriteFileAtomically(PathOf(fileName), text);
    } catch (const std::exception&) {
        ok = false;
    }
    // Invoked outside the try block, so an exception from a listener is not mistaken for a failed
    // write.
    FileWriteCompelte().invoke(ok);
}

std::optional<std::chrono::file_clock::time_point> AndroidSaveFileIO::LastWriteTime(
    const std::string&, const std::string& fileName) {
    return SaveFileCopy::WriteTimeOf(PathOf(fileName));
}

bool AndroidSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

}  // namespace NuvUtils::Data
