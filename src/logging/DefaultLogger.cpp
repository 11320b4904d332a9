/*
 * Writes messages to the engine console with their tags in front. The overloads without a context
 * forward to those with one, passing null, so each kind of message has a single place that writes.
 * That place raises the thread's capture flag around the console call.
 */
#include "src/logging/DefaultLogger.h"

#include "engine/core/Debug.h"
#include "src/logging/CaptureGuard.h"
#include "src/logging/ExceptionData.h"

namespace NuvUtils::Common::Logging {
namespace {
// Marks the calling thread for the duration of one console write so the registry's capture
// handler skips the echo.
class IgnoreCaptureScope {
  public:
    IgnoreCaptureScope() { CaptureGuard::IgnoreCapture(true); }
    // Clears the flag rather than restoring its earlier value, so scopes must not nest: an inner
    // one would end the outer one's effect.
    ~IgnoreCaptureScope() { CaptureGuard::IgnoreCapture(false); }
    IgnoreCaptureScope(const IgnoreCaptureScope&) = delete;
    IgnoreCaptureScope& operator=(const IgnoreCaptureScope&) = delete;
};
}  // namespace

void DefaultLogger::LogError(const Tags& tags, const LogMessage& message) {
    LogError(tags, message, nullptr);
}
void DefaultLogger::LogError(const Tags& tags, const LogMessage& message,
                             const engine::Object* context) {
    std::string text = WriteTag(tags, message);
    // Lives to the end of the function, so the flag covers the console call and is cleared even if
    // that call throws.
    IgnoreCaptureScope guard;
    engine::Debug::LogError(text, context);
}

void DefaultLogger::LogException(const Tags& tags, ExceptionRef exception) {
    LogException(tags, exception, nullptr);
}
void DefaultLogger::LogException(const Tags& tags, ExceptionRef exception,
                                 const engine::Object* context) {
    if (!exception) {
        return;
    }
    if (!tags.empty()) {
        // A cross-cast: it succeeds only when the exception's dynamic type also derives from
        // ExceptionData. Other exceptions reach the console without their tags. Tags recorded by
        // an earlier call are replaced.
        if (const auto* data = dynamic_cast<const ExceptionData*>(exception.get())) {
            data->Data["Tags"] = tags;
        }
    }
    IgnoreCaptureScope guard;
    engine::Debug::LogException(*exception, context);
}

void DefaultLogger::LogWarning(const Tags& tags, const LogMessage& message) {
    LogWarning(tags, message, nullptr);
}
void DefaultLogger::LogWarning(const Tags& tags, const LogMessage& message,
                               const engine::Object* context) {
    std::string text = WriteTag(tags, message);
    IgnoreCaptureScope guard;
    engine::Debug::LogWarning(text, context);
}

void DefaultLogger::Log(const Tags& tags, const LogMessage& message) {
    Log(tags, message, nullptr);
}
void DefaultLogger::Log(const Tags& tags, const LogMessage& message,
                        const engine::Object* context) {
    std::string text = WriteTag(tags, message);
    IgnoreCaptureScope guard;
    engine::Debug::Log(text, context);
}

bool DefaultLogger::CanHandle(const Tags&, bool isCapture) {
    return !isCapture;
}

}  // namespace NuvUtils::Common::Logging
