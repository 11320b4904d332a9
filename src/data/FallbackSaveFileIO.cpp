#include "src/data/FallbackSaveFileIO.h"

#include <stdexcept>

#include "engine/core/Preferences.h"

namespace NuvUtils::Data {

std::string FallbackSaveFileIO::ReadFile(const std::string&, const std::string& fileName,
                                         bool encrypted) {
    if (!engine::Preferences::HasKey(fileName)) {
        throw std::runtime_error("Could not read SaveFile!");
    }
    return SaveFileCopy::Decode(crypto, engine::Preferences::GetString(fileName), encrypted,
                                "Could not parse data");
}

void FallbackSaveFileIO::WriteFile(const std::string&, const std::string& fileName,
                                   const std::string& data, bool encrypted) {
    bool ok = false;
    try {
        engine::Preferences::SetString(fileName, encrypted ? crypto.Encrypt(data) : data);
        ok = engine::Preferences::Save();
    } catch (const std::exception&) {
        ok = false;
    }
    FileWriteCompelte().invoke(ok);
}

bool FallbackSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    try {
        return engine::Preferences::HasKey(fileName);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace NuvUtils::Data
