#pragma once

#include <string>
#include <vector>

#include "src/logging/ExceptionRef.h"
#include "src/logging/LogMessage.h"

namespace engine {
class Object;
}

namespace NuvUtils::Common::Logging {

// Tags of a message: short upper-case strings such as "SAVE_FILE"; may be empty.
using Tags = std::vector<std::string>;

// Base of every logger the registry hands messages to. `context` is the scene object a message
// concerns; only the console logger uses it.
class AbstractLogger {
  public:
    virtual ~AbstractLogger() = default;

    // Releases what the logger holds; nothing by default.
    virtual void Dispose() {}
    virtual void LogError(const Tags& tags, const LogMessage& message) = 0;
    virtual void LogError(const Tags& tags, const LogMessage& message,
                          const engine::Object* context) = 0;
    virtual void LogException(const Tags& tags, ExceptionRef exception) = 0;
    virtual void LogException(const Tags& tags, ExceptionRef exception,
                              const engine::Object* context) = 0;
    virtual void LogWarning(const Tags& tags, const LogMessage& message) = 0;
    virtual void LogWarning(const Tags& tags, const LogMessage& message,
                            const engine::Object* context) = 0;
    virtual void Log(const Tags& tags, const LogMessage& message) = 0;
    virtual void Log(const Tags& tags, const LogMessage& message,
                     const engine::Object* context) = 0;
    // Whether the logger wants a message with these tags; `isCapture` is true for messages
    // captured from the engine's log stream.
    virtual bool CanHandle(const Tags& tags, bool isCapture) = 0;
    // The message text with its tags in front: "[A][B] text", or the text alone without tags.
    virtual std::string WriteTag(const Tags& tags, const LogMessage& message);

    // Single-tag conveniences: the tag becomes a one-element array.
    void LogError(const std::string& tag, const LogMessage& message);
    void LogError(const std::string& tag, const LogMessage& message, const engine::Object* context);
    void LogException(const std::string& tag, ExceptionRef exception);
    void LogException(const std::string& tag, ExceptionRef exception,
                      const engine::Object* context);
    void LogWarning(const std::string& tag, const LogMessage& message);
    void LogWarning(const std::string& tag, const LogMessage& message,
                    const engine::Object* context);
    void Log(const std::string& tag, const LogMessage& message);
    void Log(const std::string& tag, const LogMessage& message, const engine::Object* context);
};

}  // namespace NuvUtils::Common::Logging
