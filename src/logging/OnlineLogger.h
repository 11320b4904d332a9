#pragma once

#include "src/logging/FilteredLogger.h"
#include "src/logging/LogLevel.h"

namespace NuvUtils::Common::Logging {

// The registry's logger for the online error report: it takes the messages tagged "SAVE_FILE"
// and queues them with InternalOnlineLogger. Plain messages go as INFO, warnings as WARNING,
// errors and exceptions as ERROR (CRITICAL when their tags hold "CRITICAL"), each with the
// stack of the logging call.
class OnlineLogger : public FilteredLogger {
  public:
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;

    // Whether InitializeInternalLogger has run.
    static bool InternalLoggerInitialized();
    // Creates the internal logger once; a second call only warns.
    static void InitializeInternalLogger();

    // A filtered logger for "SAVE_FILE"; made before InitializeInternalLogger it reports an
    // error and handles nothing.
    OnlineLogger();
    // Whether the internal logger was initialised; when not, this logger stops handling any tag
    // and, unless `silent`, says so on the console.
    bool CheckinInit(bool silent);

    void LogError(const Tags& tags, const LogMessage& message) override;
    void LogError(const Tags& tags, const LogMessage& message,
                  const engine::Object* context) override;
    void LogException(const Tags& tags, ExceptionRef exception) override;
    void LogException(const Tags& tags, ExceptionRef exception,
                      const engine::Object* context) override;
    void LogWarning(const Tags& tags, const LogMessage& message) override;
    void LogWarning(const Tags& tags, const LogMessage& message,
                    const engine::Object* context) override;
    void Log(const Tags& tags, const LogMessage& message) override;
    void Log(const Tags& tags, const LogMessage& message, const engine::Object* context) override;

  private:
    void forward(const std::string& text, const Tags& tags, LogLevel level);
};

}  // namespace NuvUtils::Common::Logging
