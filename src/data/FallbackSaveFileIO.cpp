/*
 * Keeps a document as one entry in the preference store, with the document name as its key. Reads
 * throw when the entry is absent or refused, while writes report success or failure through the
 * completion event.
 */
#include "src/data/FallbackSaveFileIO.h"

#include <stdexcept>

#include "engine/core/Preferences.h"

namespace NuvUtils::Data {

std::string FallbackSaveFileIO::ReadFile(const std::string&, const std::string& fileName,
                                         bool encrypted) {
    if (!engine::Preferences::HasKey(fileName)) {
        throw std::runtime_error("Could not read SaveFile!");
    }
    std::string stored = engine::Preferences::GetString(fileName);
    // The size is checked before any decoding work is spent on the text.
    SaveFileCopy::CheckSize(stored, "the preference " + fileName);
    return SaveFileCopy::Decode(crypto, stored, encrypted, "Could not parse data");
}

void FallbackSaveFileIO::WriteFile(const std::string&, const std::string& fileName,
                                   const std::string& data, bool encrypted) {
    bool ok = false;
    try {
        engine::Preferences::SetString(fileName, encrypted ? crypto.Encrypt(data) : data);
        // Success needs both steps: the entry is set in the store, then the store is saved.
        ok = engine::Preferences::Save();
    } catch (const std::exception&) {
        ok = false;
    }
    FileWriteCompelte().invoke(ok);
}

std::optional<std::chrono::file_clock::time_point> FallbackSaveFileIO::LastWriteTime(
    const std::string&, const std::string& fileName) {
    // The time belongs to the whole preference file, so without this check an absent document
    // would seem to have one.
    if (!engine::Preferences::HasKey(fileName)) {
        return std::nullopt;
    }
    return SaveFileCopy::WriteTimeOf(engine::Preferences::filePath());
}

bool FallbackSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    // A preference store that throws counts as holding no copy.
    try {
        return engine::Preferences::HasKey(fileName);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace NuvUtils::Data
