#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/ISaveFileIO.h"
#include "src/data/SaveDocument.h"
#include "src/data/SaveFileNode.h"

namespace NuvUtils::Data {

// A named flat key/value document kept in memory and stored, encrypted, on every storage
// back-end it has. It is loaded from the first back-end holding a readable copy (or from a later
// one whose copy was written after it); when there is none it starts from its default values
// and is written back at once. Main thread only.
class SaveFile {
  public:
    // Opens the document `fName` with the platform's back-ends: [AndroidSaveFileIO,
    // FallbackSaveFileIO] on the phone, [StandaloneSaveFileIO, FallbackSaveFileIO] on desktops.
    // `encrypted` has no effect (copies are always encrypted). `forceNew` skips reading.
    // `defaultValues` (may be null) becomes the document itself when it starts from defaults.
    // `debug` sends the document's messages through the logger registry. A name or folder
    // holding path characters ("/", "\\", ":", control characters, or "." and "..") throws
    // FormatError before anything is read or written.
    SaveFile(std::string folderName, std::string fName, bool encrypted = true,
             bool forceNew = false, std::shared_ptr<SaveDocument> defaultValues = nullptr,
             bool debug = false);
    // The same with the given back-ends, in reading order.
    SaveFile(std::string folderName, std::string fName,
             std::vector<std::unique_ptr<ISaveFileIO>> ioLayers, bool forceNew = false,
             std::shared_ptr<SaveDocument> defaultValues = nullptr, bool debug = false);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The value of a key: the member; else the default, which is first added to the document;
    // else a placeholder that adds the key only when assigned.
    SaveFileNode operator[](const std::string& aKey);
    // Replaces the key's value, or adds the key at the end.
    void Set(const std::string& aKey, const std::string& value);
    void Set(const std::string& aKey, const char* value);
    void Set(const std::string& aKey, int value);
    void Set(const std::string& aKey, float value);
    void Set(const std::string& aKey, bool value);

    // Whether the document has the key.
    bool HasFlag(const std::string& name) const;
    // The document's keys in document order.
    std::vector<std::string> Flags() const;
    // Writes the document to every back-end.
    void Flush();
    // Replaces the document by the defaults and flushes.
    void CreateFile();
    // Name + " - " + the document text.
    std::string ToString() const;
    // A message of the document: a warning or a plain message, through the registry (tag
    // "SAVE_FILE") when debugging, else straight to the console.
    void Log(const std::string& message, bool isWarning) const;

    // True when the document was made from the defaults in this run.
    bool IsNewSaveFile() const { return isNewSaveFile_; }
    // Always true: back-ends encrypt.
    bool Encrypted() const { return encrypted_; }
    const std::string& Name() const { return name_; }
    const std::string& Folder() const { return folder_; }
    bool IsDebug() const { return isDebug_; }
    // False from the start of a flush until a back-end reports the end of its write.
    bool FileWriteDone() const { return fileWriteDone_; }

    const std::vector<std::unique_ptr<ISaveFileIO>>& IOLayers() const { return ioLayers_; }
    const std::shared_ptr<SaveDocument>& CurSaveFile() const { return curSaveFile_; }
    const std::shared_ptr<SaveDocument>& DefaultValues() const { return defaultValues_; }
    const std::shared_ptr<SaveDocument>& ImplicitDefaultValues() const {
        return implicitDefaultValues_;
    }

  private:
    void ReadOrCreateFile(bool forceNew);
    std::optional<SaveDocument> ReadNewestCopy(bool& anyFailed);
    std::optional<SaveDocument> ReadCopy(ISaveFileIO& layer);
    void OnFileWriteComplete(bool success);

    std::vector<std::unique_ptr<ISaveFileIO>> ioLayers_;
    std::shared_ptr<SaveDocument> implicitDefaultValues_;
    std::shared_ptr<SaveDocument> defaultValues_;
    std::shared_ptr<SaveDocument> curSaveFile_;
    std::string folder_;
    bool isDebug_ = false;
    bool isNewSaveFile_ = false;
    bool encrypted_ = true;
    std::string name_;
    bool fileWriteDone_ = true;
};

}  // namespace NuvUtils::Data
