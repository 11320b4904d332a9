#pragma once

#include "src/logging/AbstractLogger.h"

namespace NuvUtils::Common::Logging {

// The console logger: shows every message sent through the registry on the engine's log console
// (captures are already there, so it never handles them).
class DefaultLogger : public AbstractLogger {
  public:
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;

    void LogError(const Tags& tags, const LogMessage& message) override;
    void LogError(const Tags& tags, const LogMessage& message,
                  const engine::Object* context) override;
    // Hands the exception itself to the console; non-empty tags are first recorded under
    // "Tags" when the exception carries ExceptionData.
    void LogException(const Tags& tags, ExceptionRef exception) override;
    void LogException(const Tags& tags, ExceptionRef exception,
                      const engine::Object* context) override;
    void LogWarning(const Tags& tags, const LogMessage& message) override;
    void LogWarning(const Tags& tags, const LogMessage& message,
                    const engine::Object* context) override;
    void Log(const Tags& tags, const LogMessage& message) override;
    void Log(const Tags& tags, const LogMessage& message, const engine::Object* context) override;
    // True exactly for messages that are not captures.
    bool CanHandle(const Tags& tags, bool isCapture) override;
};

}  // namespace NuvUtils::Common::Logging
