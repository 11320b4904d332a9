/*
 * Builds the tagged text form of a message and turns the single-tag calls into tag-list calls. The
 * list forms are pure virtual, so a derived logger supplies those, and the single-tag forms reach
 * its overrides.
 */
#include "src/logging/AbstractLogger.h"

namespace NuvUtils::Common::Logging {

std::string AbstractLogger::WriteTag(const Tags& tags, const LogMessage& message) {
    if (tags.empty()) {
        return message.text();
    }
    std::string out;
    for (const auto& tag : tags) {
        out += "[";
        out += tag;
        out += "]";
    }
    // One space parts the last tag from the text: tags A and B with "full" give "[A][B] full". An
    // empty tag string still prints as "[]".
    out += " ";
    out += message.text();
    return out;
}

// The explicit Tags selects the virtual list overload; passing the bare string on would call this
// same function again without end.
void AbstractLogger::LogError(const std::string& tag, const LogMessage& message) {
    LogError(Tags{tag}, message);
}
void AbstractLogger::LogError(const std::string& tag, const LogMessage& message,
                              const engine::Object* context) {
    LogError(Tags{tag}, message, context);
}
void AbstractLogger::LogException(const std::string& tag, ExceptionRef exception) {
    LogException(Tags{tag}, exception);
}
void AbstractLogger::LogException(const std::string& tag, ExceptionRef exception,
                                  const engine::Object* context) {
    LogException(Tags{tag}, exception, context);
}
void AbstractLogger::LogWarning(const std::string& tag, const LogMessage& message) {
    LogWarning(Tags{tag}, message);
}
void AbstractLogger::LogWarning(const std::string& tag, const LogMessage& message,
                                const engine::Object* context) {
    LogWarning(Tags{tag}, message, context);
}
void AbstractLogger::Log(const std::string& tag, const LogMessage& message) {
    Log(Tags{tag}, message);
}
void AbstractLogger::Log(const std::string& tag, const LogMessage& message,
                         const engine::Object* context) {
    Log(Tags{tag}, message, context);
}

}  // namespace NuvUtils::Common::Logging
