#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "src/logging/AbstractLogger.h"
#include "src/logging/DefaultLogger.h"
#include "src/logging/FileLogger.h"

namespace NuvUtils::Common::Logging {

// The process-wide logger registry. Every message sent through it, and every message written
// straight to the engine's log console (a capture), goes to each registered logger that can
// handle its tags, in registration order. Logging may come from any thread.
class NUVLogger {
  public:
    ~NUVLogger();
    NUVLogger(const NUVLogger&) = delete;
    NUVLogger& operator=(const NUVLogger&) = delete;

    // Creates the registry with the file logger and the console logger when there is none.
    static void Init();
    // The registry, made on first use.
    static NUVLogger& Instance();

    // Appends a logger; a logger registered already is reported and not added again. None is an
    // argument error naming "logger".
    static void RegisterLogger(std::shared_ptr<AbstractLogger> logger);
    // Removes a logger (none is an argument error); removing the console logger is allowed
    // after a warning.
    static void RemoveLogger(const std::shared_ptr<AbstractLogger>& logger);
    // Removes every registered logger that is a T.
    template <typename T>
    static void RemoveLogger();
    // Registers a custom file writer of class T with the file logger.
    template <typename T>
    static bool RegisterFileWriter();
    // Registers the custom file writer `factoryMethod(param)` makes.
    template <typename T, typename P, typename Factory>
    static bool RegisterFileWriter(const P& param, Factory factoryMethod);
    // Removes the file logger's writers of class T; false when there was none.
    template <typename T>
    static bool RemoveFileWriter();

    // The registered loggers in registration order (a snapshot).
    std::vector<std::shared_ptr<AbstractLogger>> Loggers() const;
    // The file logger made by Init().
    std::shared_ptr<Logging::FileLogger> FileLogger;

    // Class-wide logging: a missing tag gives no tags.
    static void LogError(const LogMessage& message, const std::string& tag);
    static void LogError(const LogMessage& message, const engine::Object* context,
                         const std::string& tag);
    static void LogError(const LogMessage& message, const Tags& tags);
    static void LogError(const LogMessage& message, const engine::Object* context,
                         const Tags& tags);
    static void LogError(const LogMessage& message);
    static void LogError(const LogMessage& message, const engine::Object* context);

    static void LogWarning(const LogMessage& message, const std::string& tag);
    static void LogWarning(const LogMessage& message, const engine::Object* context,
                           const std::string& tag);
    static void LogWarning(const LogMessage& message, const Tags& tags);
    static void LogWarning(const LogMessage& message, const engine::Object* context,
                           const Tags& tags);
    static void LogWarning(const LogMessage& message);
    static void LogWarning(const LogMessage& message, const engine::Object* context);

    static void Log(const LogMessage& message, const std::string& tag);
    static void Log(const LogMessage& message, const engine::Object* context,
                    const std::string& tag);
    static void Log(const LogMessage& message, const Tags& tags);
    static void Log(const LogMessage& message, const engine::Object* context, const Tags& tags);
    static void Log(const LogMessage& message);
    static void Log(const LogMessage& message, const engine::Object* context);

    static void LogException(ExceptionRef exception, const std::string& tag);
    static void LogException(ExceptionRef exception, const engine::Object* context,
                             const std::string& tag);
    static void LogException(ExceptionRef exception, const Tags& tags);
    static void LogException(ExceptionRef exception, const engine::Object* context,
                             const Tags& tags);
    static void LogException(ExceptionRef exception);
    static void LogException(ExceptionRef exception, const engine::Object* context);

    // Dispatch to the loggers; `isCapture` marks messages from the engine's log stream. An
    // exception raised by a logger ends the walk and reaches the caller.
    void LogError(const LogMessage& message, const Tags& tags, bool isCapture);
    void LogError(const LogMessage& message, const engine::Object* context, const Tags& tags,
                  bool isCapture);
    void LogWarning(const LogMessage& message, const Tags& tags, bool isCapture);
    void LogWarning(const LogMessage& message, const engine::Object* context, const Tags& tags,
                    bool isCapture);
    void Log(const LogMessage& message, const Tags& tags, bool isCapture);
    void Log(const LogMessage& message, const engine::Object* context, const Tags& tags,
             bool isCapture);
    void LogException(ExceptionRef exception, const Tags& tags, bool isCapture);
    void LogException(ExceptionRef exception, const engine::Object* context, const Tags& tags,
                      bool isCapture);

    // Handler of the engine's threaded log stream: dispatches the message as a capture.
    void OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                              engine::LogType type);

  private:
    class CaptureHandler;
    using LoggerList = std::vector<std::shared_ptr<AbstractLogger>>;

    NUVLogger();
    // The registry for class-wide calls: read without a lock once made. Class-wide resets
    // (tests, a second run) must not race with logging on other threads.
    static NUVLogger& current();
    const LoggerList& snapshot() const;
    // Makes `list` the one dispatch reads. Called under loggersMutex_.
    void publish(LoggerList list);
    void registerLogger(std::shared_ptr<AbstractLogger> logger);
    void removeLogger(const std::shared_ptr<AbstractLogger>& logger);

    // Registration is rare (start-up) and dispatch frequent, from many threads at once: dispatch
    // reads the current list through a plain pointer, counting no references that every
    // dispatching thread would contend for. Registration publishes a new list; the lists
    // published before are kept while the registry lives, as a dispatch may still walk one.
    std::mutex loggersMutex_;
    std::vector<std::unique_ptr<const LoggerList>> published_;
    std::atomic<const LoggerList*> loggers_{nullptr};
    int logStreamToken_ = 0;
};

template <typename T>
void NUVLogger::RemoveLogger() {
    if constexpr (std::is_same_v<T, DefaultLogger>) {
        engine::Debug::LogWarning("Removing default logger");
    }
    std::vector<std::shared_ptr<AbstractLogger>> matching;
    for (const auto& logger : Instance().Loggers()) {
        if (std::dynamic_pointer_cast<T>(logger)) {
            matching.push_back(logger);
        }
    }
    for (const auto& logger : matching) {
        RemoveLogger(logger);
    }
}

template <typename T>
bool NUVLogger::RegisterFileWriter() {
    if (!Instance().FileLogger->template RegisterWriter<T>()) {
        engine::Debug::LogError("File writer not registered");
        return false;
    }
    return true;
}

template <typename T, typename P, typename Factory>
bool NUVLogger::RegisterFileWriter(const P& param, Factory factoryMethod) {
    if (!Instance().FileLogger->template RegisterWriter<T>(param, std::move(factoryMethod))) {
        engine::Debug::LogError("File writer not registered");
        return false;
    }
    return true;
}

template <typename T>
bool NUVLogger::RemoveFileWriter() {
    if (!Instance().FileLogger->template RemoveWriter<T>()) {
        engine::Debug::LogError("File writer not registered");
        return false;
    }
    return true;
}

}  // namespace NuvUtils::Common::Logging
