#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "src/logging/DefaultFileWriter.h"
#include "src/logging/UnfilteredLogger.h"

namespace NuvUtils::Common::Logging {

// Writes every message (captures included) to the general log file and, in addition, to the
// custom file writers registered for any of the message's tags.
class FileLogger : public UnfilteredLogger {
  public:
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;

    // Makes the general writer, which opens its file at once.
    FileLogger();

    // Disposes the custom writers, forgets them, then disposes the general writer.
    void Dispose() override;
    void LogError(const Tags& tags, const LogMessage& message) override;
    void LogError(const Tags& tags, const LogMessage& message,
                  const engine::Object* context) override;
    void LogException(const Tags& tags, ExceptionRef exception) override;
    void LogException(const Tags& tags, ExceptionRef exception,
                      const engine::Object* context) override;
    void LogWarning(const Tags& tags, const LogMessage& message) override;
    void LogWarning(const Tags& tags, const LogMessage& message,
                    const engine::Object* context) override;
    // Writes the message once to every writer concerned: the custom writers of its tags and the
    // general writer.
    void Log(const Tags& tags, const LogMessage& message) override;
    void Log(const Tags& tags, const LogMessage& message, const engine::Object* context) override;

    // `existingTags` with `tag` in front, unless it is there already or blank.
    static Tags AddTag(const Tags& existingTags, const std::string& tag);

    // Makes a T and registers it for its tags; false when refused.
    template <typename T>
    bool RegisterWriter();
    // Registers the writer `constructor(param)` makes; false when `param` is none or refused.
    template <typename T, typename P, typename Factory>
    bool RegisterWriter(const P& param, Factory constructor);
    // Whether a writer of class T may be registered.
    template <typename T>
    bool VerifyWriterType();
    // Adds a writer to the set of each of its tags; false when it has no tags.
    bool ProcessNewWriter(std::shared_ptr<LogFileWriter> writer);
    // Takes the first T out of each tag's set; true when one went. Removed writers stay open.
    template <typename T>
    bool RemoveWriter();

    // The general writer.
    const std::shared_ptr<Logging::DefaultFileWriter>& DefaultFileWriter() const {
        return defaultFileWriter_;
    }
    // The custom writers by tag (a copy, for inspection).
    std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> WritersByTags() const;

  private:
    template <typename P>
    static bool isNone(const P& param);
    template <typename T>
    static bool isA(const LogFileWriter& writer) {
        return dynamic_cast<const T*>(&writer) != nullptr;
    }
    // The locked steps leave their console report in `refusal`; it is written once the lock is
    // released, since the report comes back to this logger through the registry's capture.
    bool verifyWriterTypeLocked(bool isDefault, bool (*isT)(const LogFileWriter&),
                                std::string& refusal);
    bool processNewWriterLocked(std::shared_ptr<LogFileWriter> writer, std::string& refusal);
    // Registers a writer made beforehand. Writers are made outside the lock: one that opens its
    // file may warn, and the warning comes back to this logger through the registry's capture.
    // The class is checked again under the lock, as another thread may have registered one
    // meanwhile.
    bool addWriter(std::shared_ptr<LogFileWriter> writer, bool isDefault,
                   bool (*isT)(const LogFileWriter&));
    static void report(const std::string& refusal);
    bool removeWriterLocked(bool (*isT)(const LogFileWriter&));

    mutable std::mutex lock_;
    std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> writersByTags_;
    // Whether the table has entries: lets the common case skip the lock.
    std::atomic<bool> hasCustomWriters_{false};
    std::shared_ptr<Logging::DefaultFileWriter> defaultFileWriter_;
};

template <typename T>
bool FileLogger::VerifyWriterType() {
    std::string refusal;
    bool ok;
    {
        std::lock_guard lock(lock_);
        ok =
            verifyWriterTypeLocked(std::is_same_v<T, Logging::DefaultFileWriter>, &isA<T>, refusal);
    }
    report(refusal);
    return ok;
}

template <typename T>
bool FileLogger::RegisterWriter() {
    static_assert(std::is_base_of_v<LogFileWriter, T>, "file writers derive from LogFileWriter");
    if (!VerifyWriterType<T>()) {
        return false;
    }
    // Made outside the lock (see addWriter).
    return addWriter(std::make_shared<T>(), std::is_same_v<T, Logging::DefaultFileWriter>, &isA<T>);
}

template <typename P>
bool FileLogger::isNone(const P& param) {
    if constexpr (requires { param == nullptr; }) {
        return param == nullptr;
    } else {
        return false;
    }
}

template <typename T, typename P, typename Factory>
bool FileLogger::RegisterWriter(const P& param, Factory constructor) {
    static_assert(std::is_base_of_v<LogFileWriter, T>, "file writers derive from LogFileWriter");
    if (isNone(param) || !VerifyWriterType<T>()) {
        return false;
    }
    return addWriter(std::shared_ptr<T>(constructor(param)),
                     std::is_same_v<T, Logging::DefaultFileWriter>, &isA<T>);
}

template <typename T>
bool FileLogger::RemoveWriter() {
    if constexpr (std::is_same_v<T, Logging::DefaultFileWriter>) {
        return false;
    } else {
        std::lock_guard lock(lock_);
        return removeWriterLocked(&isA<T>);
    }
}

}  // namespace NuvUtils::Common::Logging
