/*
 * Reads and writes desktop save files below the documents folder. Reading is direct: the stored
 * bytes are loaded and decoded by SaveFileCopy. Writing prepares the folder and the final bytes on
 * the calling thread, then leaves the file work to SaveFileWriteQueue, whose result comes back
 * through FileWriteCompelte.
 */
#include "src/data/StandaloneSaveFileIO.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "src/common/Errors.h"
#include "src/data/SaveFileWriteQueue.h"

namespace NuvUtils::Data {
namespace fs = std::filesystem;

StandaloneSaveFileIO::StandaloneSaveFileIO()
    : baseFolder(engine::Application::documentsPath()),
      self_(std::make_shared<StandaloneSaveFileIO*>(this)) {}

std::string StandaloneSaveFileIO::PathOf(const std::string& folderName,
                                         const std::string& fileName) const {
    // The suffix is added whatever the name holds, so the name "b.sav" is stored as b.sav.sav.
    return baseFolder + "/" + folderName + "/" + fileName + ".sav";
}

std::string StandaloneSaveFileIO::ReadFile(const std::string& folderName,
                                           const std::string& fileName, bool encrypted) {
    std::string stored = SaveFileCopy::ReadStoredFile(PathOf(folderName, fileName));
    return SaveFileCopy::Decode(crypto, stored, encrypted, "Cpuld not parse data");
}

void StandaloneSaveFileIO::WriteFile(const std::string& folderName, const std::string& fileName,
                                     const std::string& data, bool encrypted) {
    std::error_code ec;
    fs::path folder = fs::path(baseFolder) / folderName;
    fs::create_directories(folder, ec);
    // Catches a path that cannot be created or is taken by something other than a folder. The
    // failure is reported before WriteFile returns.
    if (ec || !fs::is_directory(folder, ec)) {
        FileWriteCompelte().invoke(false);
        return;
    }
    std::string text = encrypted ? crypto.Encrypt(data) : data;
    // A weak handle, because the queued write may end after this object is gone; the report is
    // then dropped.
    std::weak_ptr<StandaloneSaveFileIO*> self = self_;
    SaveFileWriteQueue::get().submit(PathOf(folderName, fileName), std::move(text), MAX_RETRIES,
                                     [self](bool ok) {
                                         if (auto io = self.lock()) {
                                             (*io)->FileWriteCompelte().invoke(ok);
                                         }
                                     });
}

std::optional<std::chrono::file_clock::time_point> StandaloneSaveFileIO::LastWriteTime(
    const std::string& folderName, const std::string& fileName) {
    return SaveFileCopy::WriteTimeOf(PathOf(folderName, fileName));
}

bool StandaloneSaveFileIO::SaveFileExists(const std::string& folderName,
                                          const std::string& fileName) {
    std::error_code ec;
    // With the error code, an unreadable path counts as absent instead of throwing.
    return fs::is_regular_file(PathOf(folderName, fileName), ec);
}

void StandaloneSaveFileIO::WaitForPendingWrites() {
    // Without this check, waiting would create the queue and start its thread for nothing.
    if (SaveFileWriteQueue::exists()) {
        SaveFileWriteQueue::get().waitIdle();
    }
}

}  // namespace NuvUtils::Data
