/*
 * Keeps one document in memory, hands out and replaces its values, and copies it to a list of
 * storage back-ends. Opening it either takes over a readable stored copy or starts from the
 * default values and flushes at once. After that operator[] and Set touch only the document in
 * memory, and their changes reach the back-ends with the next Flush, which the caller must ask
 * for. Back-ends report the end of a write through an event that sets the flag behind
 * FileWriteDone. One that throws while reading or writing a copy is logged and passed over.
 */
#include "src/data/SaveFile.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/common/Errors.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/StandaloneSaveFileIO.h"
#include "src/logging/CommonTags.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {
namespace {
// A name or folder that the file back-ends put into a path must not lead out of their folder.
void RefusePathCharacters(const std::string& what, const std::string& name) {
    const bool pathLike =
        name == "." || name == ".." || std::any_of(name.begin(), name.end(), [](char c) {
            // Without the cast a UTF-8 byte such as 0xC3 would be negative where char is signed,
            // count as below 0x20 and be refused.
            auto u = static_cast<unsigned char>(c);
            return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
        });
    if (pathLike) {
        throw FormatError("The save file " + what + " '" + name +
                          "' contains path characters. It must name a file, not a path.");
    }
}

// The order matters: it is the reading order, and an earlier copy wins unless a later one is
// newer.
std::vector<std::unique_ptr<ISaveFileIO>> platformLayers() {
    std::vector<std::unique_ptr<ISaveFileIO>> layers;
    if (engine::Application::platform() == engine::Platform::Android) {
        layers.push_back(std::make_unique<AndroidSaveFileIO>());
    } else {
        layers.push_back(std::make_unique<StandaloneSaveFileIO>());
    }
    layers.push_back(std::make_unique<FallbackSaveFileIO>());
    return layers;
}
}  // namespace

SaveFile::SaveFile(std::string folderName, std::string fName, bool, bool forceNew,
                   std::shared_ptr<SaveDocument> defaultValues, bool debug)
    : SaveFile(std::move(folderName), std::move(fName), platformLayers(), forceNew,
               std::move(defaultValues), debug) {}

SaveFile::SaveFile(std::string folderName, std::string fName,
                   std::vector<std::unique_ptr<ISaveFileIO>> ioLayers, bool forceNew,
                   std::shared_ptr<SaveDocument> defaultValues, bool debug)
    : ioLayers_(std::move(ioLayers)),
      implicitDefaultValues_(std::make_shared<SaveDocument>()),
      isDebug_(debug) {
    RefusePathCharacters("name", fName);
    RefusePathCharacters("folder", folderName);
    // With no defaults given, the empty implicit document stands in, so defaultValues_ is never
    // null and lookups need no check.
    defaultValues_ = defaultValues ? std::move(defaultValues) : implicitDefaultValues_;
    // The listeners go in before ReadOrCreateFile, because that may flush, and a report of this
    // first write would otherwise be missed.
    for (auto& layer : ioLayers_) {
        layer->FileWriteCompelte().add(this, &SaveFile::OnFileWriteComplete);
    }
    name_ = std::move(fName);
    folder_ = std::move(folderName);
    encrypted_ = true;
    // Must come last: reading and flushing use the name, folder and encryption flag set above.
    ReadOrCreateFile(forceNew);
}

void SaveFile::ReadOrCreateFile(bool forceNew) {
    if (!forceNew) {
        bool anyFailed = false;
        if (std::optional<SaveDocument> document = ReadNewestCopy(anyFailed)) {
            curSaveFile_ = std::make_shared<SaveDocument>(std::move(*document));
            isNewSaveFile_ = false;
            return;
        }
        // Tells unreadable copies from a first start: when no copy exists at all, the new document
        // is made without a warning.
        if (anyFailed) {
            Log("Failed to read SaveFile " + name_ +
                    " using any available method. Will create new file!",
                true);
        }
    }
    // Nothing is copied: the document and the defaults are now one object, so later changes show
    // in DefaultValues() as well.
    curSaveFile_ = defaultValues_;
    isNewSaveFile_ = true;
    Flush();
}

// The first readable copy in back-end order, unless a later back-end holds a readable copy
// written after it: when a flush could not replace the first copy (a read-only folder), the
// others hold the newer document, and the document format has no room to say so.
std::optional<SaveDocument> SaveFile::ReadNewestCopy(bool& anyFailed) {
    std::optional<SaveDocument> chosen;
    std::optional<std::chrono::file_clock::time_point> chosenTime;
    for (auto& layer : ioLayers_) {
        if (!layer->SaveFileExists(folder_, name_)) {
            continue;
        }
        auto written = layer->LastWriteTime(folder_, name_);
        // A later copy must be strictly newer, with both times known. Given copies from 10:00 and
        // 10:05 the second is tried; with equal or unknown times the first stays.
        if (chosen && !(written && chosenTime && *written > *chosenTime)) {
            continue;
        }
        // If the newer copy turns out to be unreadable, the earlier choice stays in place.
        if (std::optional<SaveDocument> document = ReadCopy(*layer)) {
            chosen = std::move(document);
            chosenTime = written;
        } else {
            Log("Failed to read SaveFile " + name_ + " using " + layer->ClassName() + ".", true);
            anyFailed = true;
        }
    }
    return chosen;
}

// Turns both kinds of failure, an exception from the back-end and text that is not a JSON object,
// into none.
std::optional<SaveDocument> SaveFile::ReadCopy(ISaveFileIO& layer) {
    try {
        return SaveDocument::Parse(layer.ReadFile(folder_, name_, encrypted_));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SaveFileNode SaveFile::operator[](const std::string& aKey) {
    if (auto value = curSaveFile_->Get(aKey)) {
        return SaveFileNode(std::move(value));
    }
    if (auto fallback = defaultValues_->Get(aKey)) {
        // Looking up a default makes it a member, so the next Flush writes it too.
        curSaveFile_->Set(aKey, fallback);
        return SaveFileNode(std::move(fallback));
    }
    return SaveFileNode(curSaveFile_, aKey);
}

void SaveFile::Set(const std::string& aKey, const std::string& value) {
    curSaveFile_->Set(aKey, value);
}
// Needed for string literals: without this overload a const char* would convert to bool in
// preference to std::string, and a truth value would be stored. Null is stored as empty text.
void SaveFile::Set(const std::string& aKey, const char* value) {
    Set(aKey, std::string(value ? value : ""));
}
void SaveFile::Set(const std::string& aKey, int value) {
    Set(aKey, SaveFileNode::TextOf(value));
}
void SaveFile::Set(const std::string& aKey, float value) {
    Set(aKey, SaveFileNode::TextOf(value));
}
void SaveFile::Set(const std::string& aKey, bool value) {
    Set(aKey, SaveFileNode::TextOf(value));
}

// A default that has not been added to the document yet gives false.
bool SaveFile::HasFlag(const std::string& name) const {
    return curSaveFile_->Has(name);
}

std::vector<std::string> SaveFile::Flags() const {
    return curSaveFile_ ? curSaveFile_->Keys() : std::vector<std::string>{};
}

void SaveFile::Flush() {
    Log("Flushing save file " + name_, false);
    // Cleared before the first write, since a back-end may report while its WriteFile is still
    // running.
    fileWriteDone_ = false;
    std::string text = curSaveFile_->ToString();
    for (auto& layer : ioLayers_) {
        // Caught for each back-end separately, so that one failure does not keep the text from the
        // others.
        try {
            layer->WriteFile(folder_, name_, text, encrypted_);
        } catch (const std::exception&) {
            Log("Failed to write SaveFile " + name_ + " using " + layer->ClassName() + ".", true);
        }
    }
}

void SaveFile::CreateFile() {
    curSaveFile_ = defaultValues_;
    isNewSaveFile_ = true;
    Flush();
}

std::string SaveFile::ToString() const {
    return name_ + " - " + (curSaveFile_ ? curSaveFile_->ToString() : std::string("null"));
}

// A failed write also counts as done, and the first report is enough, whatever the other back-ends
// have still to do.
void SaveFile::OnFileWriteComplete(bool success) {
    fileWriteDone_ = true;
    if (!success) {
        Log("Failed to write data: " + ToString(), true);
    }
}

void SaveFile::Log(const std::string& message, bool isWarning) const {
    using NuvUtils::Common::Logging::CommonTags;
    using NuvUtils::Common::Logging::NUVLogger;
    if (isDebug_) {
        if (isWarning) {
            NUVLogger::LogWarning(message, CommonTags::FILE_TAG);
        } else {
            NUVLogger::Log(message, CommonTags::FILE_TAG);
        }
    } else if (isWarning) {
        engine::Debug::LogWarning(message);
    } else {
        engine::Debug::Log(message);
    }
}

}  // namespace NuvUtils::Data
