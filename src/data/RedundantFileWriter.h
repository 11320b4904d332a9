#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/data/Crypto.h"

namespace NuvUtils::Data {

// Writes a text file and proves the write by reading it back; an unproved write is tried again
// at the end of the frame, a few times, and a newer write of the same path cancels a pending
// retry. Optionally encrypts with the save-file cipher and checks that the text is JSON. Each
// write replaces the file atomically. A component singleton on "REDUNDANT_FILE_WRITER", kept
// across scene loads.
class RedundantFileWriter : public engine::Component {
  public:
    // A scheduled retry and the path it writes.
    struct DelayedWriteReference {
        engine::Coroutine delay;
        std::string path;
    };

    // How the writer reaches the file system (tests replace it).
    struct FileAccess {
        // Replaces the file's content; false on failure.
        std::function<bool(const std::string& path, const std::string& text)> write;
        // Reads the whole file; false on failure.
        std::function<bool(const std::string& path, std::string& text)> read;
    };

    // Highest retry count after which a failed write still gets another try.
    static constexpr int MAX_RETRY_COUNT = 3;

    // The writer; made on a new object "REDUNDANT_FILE_WRITER" when there is none.
    static RedundantFileWriter* getInstance();

    // Writes `contents` (encrypted first when `encrypted`) to `path` and checks the result;
    // see the class comment. Never throws; the outcome is only logged.
    void WriteFile(const std::string& path, const std::string& contents, bool testJSON = false,
                   bool encrypted = false, int retryCount = 0);

    // Retries that were scheduled (kept until a later write of the same path cancels them).
    std::vector<DelayedWriteReference> writes;
    // The file system as the writer sees it.
    FileAccess fileAccess;

    RedundantFileWriter();
    void Awake() override;

  private:
    bool proved(const std::string& path, const std::string& stored, bool testJSON, bool encrypted);
    engine::Routine retryAtEndOfFrame(std::string path, std::string contents, bool testJSON,
                                      bool encrypted, int retryCount);

    Crypto crypto_;
};

}  // namespace NuvUtils::Data
