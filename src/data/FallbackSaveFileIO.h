#pragma once

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"

namespace NuvUtils::Data {

// The copy in the platform's preference store, under the document's name. The folder name is
// ignored.
class FallbackSaveFileIO : public AbstractSaveFileIO<Crypto> {
  public:
    std::string ReadFile(const std::string& folderName, const std::string& fileName,
                         bool encrypted) override;
    // Stores the text and saves the preference store to disk at once.
    void WriteFile(const std::string& folderName, const std::string& fileName,
                   const std::string& data, bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string ClassName() const override { return "FallbackSaveFileIO"; }
    // When the preference store's file was last saved (every write of a copy saves it).
    std::optional<std::chrono::file_clock::time_point> LastWriteTime(
        const std::string& folderName, const std::string& fileName) override;
};

}  // namespace NuvUtils::Data
