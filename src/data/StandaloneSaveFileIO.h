#pragma once

#include <memory>

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"

namespace NuvUtils::Data {

// The desktop copy: "<documents folder>/<folder>/<name>.sav". Writes run in the background
// (see SaveFileWriteQueue) and report on the main thread.
class StandaloneSaveFileIO : public AbstractSaveFileIO<Crypto> {
  public:
    // Attempts of one write before it is reported as failed.
    static constexpr int MAX_RETRIES = 5;

    // Reads the documents folder.
    StandaloneSaveFileIO();

    std::string ReadFile(const std::string& folderName, const std::string& fileName,
                         bool encrypted) override;
    // Makes sure the folder exists (reporting failure at once when it cannot be made), then
    // encrypts and queues the write.
    void WriteFile(const std::string& folderName, const std::string& fileName,
                   const std::string& data, bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string ClassName() const override { return "StandaloneSaveFileIO"; }
    std::optional<std::chrono::file_clock::time_point> LastWriteTime(
        const std::string& folderName, const std::string& fileName) override;

    // Path of the copy of a document.
    std::string PathOf(const std::string& folderName, const std::string& fileName) const;
    // Blocks until every queued desktop write has ended and runs their reports.
    static void WaitForPendingWrites();

    // The documents folder, read at construction.
    const std::string baseFolder;

  private:
    // Reports of queued writes reach the back-end only while it exists.
    std::shared_ptr<StandaloneSaveFileIO*> self_;
};

}  // namespace NuvUtils::Data
