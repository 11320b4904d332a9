#pragma once

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"

namespace NuvUtils::Data {

// The phone's file copy: "<persistent data folder>/<name>.sav". The folder name is ignored.
class AndroidSaveFileIO : public AbstractSaveFileIO<Crypto> {
  public:
    std::string ReadFile(const std::string& folderName, const std::string& fileName,
                         bool encrypted) override;
    // Replaces the file atomically, so a crash mid-write leaves the previous copy.
    void WriteFile(const std::string& folderName, const std::string& fileName,
                   const std::string& data, bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string ClassName() const override { return "AndroidSaveFileIO"; }
    std::optional<std::chrono::file_clock::time_point> LastWriteTime(
        const std::string& folderName, const std::string& fileName) override;

    // Path of the copy of a document.
    static std::string PathOf(const std::string& fileName);
};

}  // namespace NuvUtils::Data
