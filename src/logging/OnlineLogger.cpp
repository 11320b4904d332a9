/*
 * Passes messages to InternalOnlineLogger once that has been initialised, and drops them before
 * then. Each logging overload picks a level and a text and hands both to one private method, which
 * checks readiness before a stack trace is taken. Everything depends on one process-wide flag, so
 * InitializeInternalLogger has to run before an OnlineLogger is constructed.
 */
#include "src/logging/OnlineLogger.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/logging/CommonTags.h"
#include "src/logging/InternalOnlineLogger.h"

namespace NuvUtils::Common::Logging {
namespace {
// Read from the logging thread, set on the main thread.
std::atomic<bool>& initialized() {
    // Built on the first call, so static initialisers in other files can use it in whatever order
    // they run.
    static std::atomic<bool> flag{false};
    return flag;
}

// The tag may stand anywhere in the list; an empty list gives ERROR.
LogLevel errorLevel(const Tags& tags) {
    bool critical = std::find(tags.begin(), tags.end(), CommonTags::CRITICAL) != tags.end();
    return critical ? LogLevel::CRITICAL : LogLevel::ERROR;
}
}  // namespace

bool OnlineLogger::InternalLoggerInitialized() {
    return initialized();
}

void OnlineLogger::InitializeInternalLogger() {
    if (initialized()) {
        engine::Debug::LogWarning("Internal logger already initialized");
        return;
    }
    // Raised before Init runs, so code reached from Init already sees the logger as initialised.
    initialized() = true;
    // Once the hook has lowered the flag, the next InitializeInternalLogger runs in full instead
    // of stopping at the warning.
    engine::Statics::registerReset([] { initialized() = false; });
    InternalOnlineLogger::Init();
}

OnlineLogger::OnlineLogger() : FilteredLogger({CommonTags::FILE_TAG}) {
    CheckinInit(false);
}

bool OnlineLogger::CheckinInit(bool silent) {
    bool ready = InternalLoggerInitialized();
    if (!ready) {
        // Nothing in this class restores the tags, so a logger made too early keeps its empty list
        // even if initialisation follows.
        HandledTags({});
        if (!silent) {
            engine::Debug::LogError(
                "InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() "
                "first");
        }
    }
    return ready;
}

// Asks silently, so a record logged while the flag is down prints no further console error.
// Discards is consulted only when the flag is up.
void OnlineLogger::forward(const std::string& text, const Tags& tags, LogLevel level) {
    // No stack is taken for a record that would not be queued.
    if (!CheckinInit(true) || InternalOnlineLogger::Discards()) {
        return;
    }
    // The stack text already leaves out the logging code's own frames.
    InternalOnlineLogger::Log(text, tags, level, InternalOnlineLogger::GetFilteredStackTrace(0));
}

void OnlineLogger::LogError(const Tags& tags, const LogMessage& message) {
    forward(message.text(), tags, errorLevel(tags));
}
void OnlineLogger::LogError(const Tags& tags, const LogMessage& message, const engine::Object*) {
    forward(message.text(), tags, errorLevel(tags));
}
void OnlineLogger::LogException(const Tags& tags, ExceptionRef exception) {
    forward(exception.fullText(), tags, errorLevel(tags));
}
void OnlineLogger::LogException(const Tags& tags, ExceptionRef exception, const engine::Object*) {
    forward(exception.fullText(), tags, errorLevel(tags));
}
void OnlineLogger::LogWarning(const Tags& tags, const LogMessage& message) {
    forward(message.text(), tags, LogLevel::WARNING);
}
void OnlineLogger::LogWarning(const Tags& tags, const LogMessage& message, const engine::Object*) {
    forward(message.text(), tags, LogLevel::WARNING);
}
void OnlineLogger::Log(const Tags& tags, const LogMessage& message) {
    forward(message.text(), tags, LogLevel::INFO);
}
void OnlineLogger::Log(const Tags& tags, const LogMessage& message, const engine::Object*) {
    forward(message.text(), tags, LogLevel::INFO);
}

}  // namespace NuvUtils::Common::Logging
