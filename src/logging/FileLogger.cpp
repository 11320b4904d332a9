/*
 * Routes each message to the writers registered for its tags, then to the default writer. Errors,
 * warnings and exceptions first gain a level tag and then take the same path through Log. The lock
 * guards the map from tag to writers, while an atomic flag tells whether that map has entries, so
 * logging can skip the lock when it has none. Writing, disposing and reporting refusals happen
 * after the lock is released.
 */
#include "src/logging/FileLogger.h"

#include <algorithm>
#include <cctype>

namespace NuvUtils::Common::Logging {
namespace {
constexpr const char* kDefaultRefused = "DefaultFileWriter cannot be registered";

// An empty string counts as blank. The unsigned char parameter keeps isspace defined for bytes
// above 127.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

FileLogger::FileLogger() : defaultFileWriter_(std::make_shared<Logging::DefaultFileWriter>()) {}

void FileLogger::Dispose() {
    std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> custom;
    {
        std::lock_guard lock(lock_);
        // Emptying the map under the lock lets the writers be disposed without holding it. A
        // writer registered under two tags sits in two lists, so its Dispose runs twice.
        custom.swap(writersByTags_);
        hasCustomWriters_ = false;
    }
    for (auto& [tag, writers] : custom) {
        for (auto& writer : writers) {
            writer->Dispose();
        }
    }
    defaultFileWriter_->Dispose();
}

// Puts the new tag in front: "ERROR" added to {"SAVE_FILE"} gives {"ERROR", "SAVE_FILE"}. A tag
// already present keeps its place and is not doubled.
Tags FileLogger::AddTag(const Tags& existingTags, const std::string& tag) {
    if (existingTags.empty()) {
        return Tags{tag};
    }
    if (isBlank(tag) ||
        std::find(existingTags.begin(), existingTags.end(), tag) != existingTags.end()) {
        return existingTags;
    }
    Tags out;
    out.reserve(existingTags.size() + 1);
    out.push_back(tag);
    out.insert(out.end(), existingTags.begin(), existingTags.end());
    return out;
}

void FileLogger::Log(const Tags& tags, const LogMessage& message) {
    // Shared ownership keeps the chosen writers alive for the writes below, even if another thread
    // removes them once the lock is released.
    std::vector<std::shared_ptr<LogFileWriter>> targets;
    if (hasCustomWriters_.load(std::memory_order_acquire) && !tags.empty()) {
        std::lock_guard lock(lock_);
        if (!writersByTags_.empty()) {
            for (const auto& tag : tags) {
                auto it = writersByTags_.find(tag);
                if (it == writersByTags_.end()) {
                    continue;
                }
                for (const auto& writer : it->second) {
                    // A writer that handles several of the message's tags still gets the message
                    // once.
                    if (std::find(targets.begin(), targets.end(), writer) == targets.end()) {
                        targets.push_back(writer);
                    }
                }
            }
        }
    }
    for (const auto& writer : targets) {
        writer->Write(tags, message);
    }
    defaultFileWriter_->Write(tags, message);
}

void FileLogger::Log(const Tags& tags, const LogMessage& message, const engine::Object*) {
    Log(tags, message);
}
void FileLogger::LogError(const Tags& tags, const LogMessage& message) {
    // The level tag takes part in routing too, so a writer registered for "ERROR" receives every
    // error.
    Log(AddTag(tags, "ERROR"), message);
}
void FileLogger::LogError(const Tags& tags, const LogMessage& message, const engine::Object*) {
    LogError(tags, message);
}
void FileLogger::LogWarning(const Tags& tags, const LogMessage& message) {
    Log(AddTag(tags, "WARNING"), message);
}
void FileLogger::LogWarning(const Tags& tags, const LogMessage& message, const engine::Object*) {
    LogWarning(tags, message);
}
void FileLogger::LogException(const Tags& tags, ExceptionRef exception) {
    if (exception) {
        Log(AddTag(tags, "EXCEPTION"), exception.fullText());
    }
}
void FileLogger::LogException(const Tags& tags, ExceptionRef exception, const engine::Object*) {
    LogException(tags, exception);
}

bool FileLogger::ProcessNewWriter(std::shared_ptr<LogFileWriter> writer) {
    std::string refusal;
    bool ok;
    {
        std::lock_guard lock(lock_);
        ok = processNewWriterLocked(std::move(writer), refusal);
    }
    report(refusal);
    return ok;
}

bool FileLogger::addWriter(std::shared_ptr<LogFileWriter> writer, bool isDefault,
                           bool (*isT)(const LogFileWriter&)) {
    std::string refusal;
    bool ok;
    {
        std::lock_guard lock(lock_);
        // The type check and the insertion share one lock, so two threads cannot both add a writer
        // of the same type here.
        ok = verifyWriterTypeLocked(isDefault, isT, refusal) &&
             processNewWriterLocked(std::move(writer), refusal);
    }
    report(refusal);
    return ok;
}

void FileLogger::report(const std::string& refusal) {
    // An empty refusal means success or a type that is already registered; the latter returns
    // false without a console message.
    if (refusal.empty()) {
        return;
    }
    if (refusal == kDefaultRefused) {
        engine::Debug::LogError(refusal);
    } else {
        engine::Debug::LogWarning(refusal);
    }
}

// The caller holds lock_. A null writer is refused like one without tags. An empty tag set is
// accepted but registers nothing.
bool FileLogger::processNewWriterLocked(std::shared_ptr<LogFileWriter> writer,
                                        std::string& refusal) {
    auto tags = writer ? writer->HandledTags() : std::nullopt;
    if (!tags) {
        refusal = "Custom file writers must have non null HandledTags";
        return false;
    }
    for (const auto& tag : *tags) {
        auto& set = writersByTags_[tag];
        // Compares pointers, so adding the same writer again changes nothing, while another
        // instance is added beside it.
        if (std::find(set.begin(), set.end(), writer) == set.end()) {
            set.push_back(writer);
        }
    }
    hasCustomWriters_ = !writersByTags_.empty();
    return true;
}

bool FileLogger::verifyWriterTypeLocked(bool isDefault, bool (*isT)(const LogFileWriter&),
                                        std::string& refusal) {
    if (isDefault) {
        refusal = kDefaultRefused;
        return false;
    }
    for (const auto& [tag, writers] : writersByTags_) {
        for (const auto& writer : writers) {
            if (isT(*writer)) {
                return false;
            }
        }
    }
    return true;
}

// The caller holds lock_. Takes the first match out of each tag's list, since one writer may be
// listed under several tags. The writer is not disposed here.
bool FileLogger::removeWriterLocked(bool (*isT)(const LogFileWriter&)) {
    bool removed = false;
    for (auto it = writersByTags_.begin(); it != writersByTags_.end();) {
        auto& writers = it->second;
        auto found =
            std::find_if(writers.begin(), writers.end(), [isT](const auto& w) { return isT(*w); });
        if (found != writers.end()) {
            writers.erase(found);
            removed = true;
        }
        // Lists left empty are erased, so that an empty map means no custom writers and the flag
        // below stays right.
        it = writers.empty() ? writersByTags_.erase(it) : std::next(it);
    }
    hasCustomWriters_ = !writersByTags_.empty();
    return removed;
}

std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> FileLogger::WritersByTags()
    const {
    // The map is copied under the lock, so callers can walk it freely, but the writers in it are
    // shared with the logger.
    std::lock_guard lock(lock_);
    return writersByTags_;
}

}  // namespace NuvUtils::Common::Logging
