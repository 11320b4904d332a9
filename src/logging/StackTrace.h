#pragma once

#include <string>
#include <string_view>

namespace NuvUtils::Common::Logging {

// The calling thread's call stack as text for log entries: one frame per line, innermost first,
// without the frames of the logging code itself nor, for messages captured from the engine's
// log console, those of the console. Return addresses are captured at the point of
// logging and symbolised through the dynamic symbol table (executables link with -rdynamic);
// each address and each distinct stack is resolved once per thread.
class StackTrace {
  public:
    // The current stack, frames joined by line feeds.
    static std::string Current();
    // Appends the current stack to `out`, as Current() gives it.
    static void AppendCurrent(std::string& out);
    // Whether a demangled function name belongs to the logging code: a function of
    // NuvUtils::Common::Logging, or a standard-library wrapper instantiated for one.
    static bool IsLoggingFrame(std::string_view functionName);
    // Whether a demangled function name belongs to the engine's log console, which a captured
    // message passed through before it reached the logging code.
    static bool IsConsoleFrame(std::string_view functionName);
};

}  // namespace NuvUtils::Common::Logging
