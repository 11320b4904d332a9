#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "src/logging/AbstractLogger.h"
#include "src/logging/EntryCommitter.h"

namespace NuvUtils::Common::Logging {

// Writes the entries of one log file per run: the file is named after the writer's base name and
// the moment of creation, old files beyond the writer's limit are deleted, and every entry
// carries the time of day, the tags, the message and the call stack. Entries may come from any
// thread; each one is written whole.
class LogFileWriter {
  public:
    // Subscribes the writer's disposal to the application's quitting event.
    explicit LogFileWriter(std::string baseFileName);
    virtual ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Closes the file, once; later writes write nothing.
    virtual void Dispose();
    // Tags for which the writer wants messages; none means it cannot be registered by tag.
    virtual std::optional<std::set<std::string>> HandledTags() const = 0;
    // Whether old files of this writer are deleted.
    virtual bool GuardFileCount() const = 0;
    // How many files of this writer may exist.
    virtual int32_t MaxFileCount() const = 0;
    // Folder of the writer's files.
    virtual std::string FolderPath() const = 0;
    // Writes one entry for a message.
    virtual void Write(const Tags& tags, const LogMessage& message);
    // The entry's first line: "[TAG1][TAG2] message" with the tags in upper case.
    virtual std::string WriteTag(const Tags& tags, const LogMessage& message);

    // Opens the writer's file (see the class comment); failures leave the writer unusable.
    void CreateFile();
    // Deletes the oldest files so that one more stays within MaxFileCount; false on failure.
    bool EnforceFileCountGuard();
    // Writes one entry: time of day, `text`, the call stack.
    void Write(const std::string& text);
    // The application's persistent data folder.
    static std::string GetDefaultLogFolder();

    // First part of the file name.
    const std::string& BaseFileName() const { return baseFileName_; }
    // True while a file is open and no write has failed.
    bool IsUsable() const { return isUsable_.load(); }
    // Whether CreateFile() ran.
    bool CreateWasCalled() const { return createWasCalled_.load(); }
    // Path of the open file (empty before one is opened).
    std::string FullFilePath() const;
    // Whether Dispose() ran.
    bool IsDisposed() const { return isDisposed_.load(); }

  private:
    bool openFirstFreeName(const std::string& folder, const std::string& stem);
    void closeFile();

    std::string baseFileName_;
    std::atomic<bool> isUsable_{false};
    std::atomic<bool> createWasCalled_{false};
    std::atomic<bool> isDisposed_{false};
    // Guards the file's path.
    mutable std::mutex writeLock_;
    std::string fullFilePath_;
    // The open file; each entry reaches the operating system whole before Write returns.
    EntryCommitter file_;
    struct QuitLink;
    std::shared_ptr<QuitLink> quitLink_;
};

}  // namespace NuvUtils::Common::Logging
