#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

// Kind of a log console message.
enum class LogType { Log, Warning, Error, Assert, Exception };

// Name of a log kind as the trace writes it: info, warning, error, assert, exception.
const char* LogTypeName(LogType type);

// The engine's log console. Messages go to every listener of
// `Application::logMessageReceivedThreaded` on the thread that logged, and to stderr unless
// the console sink is switched off.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssert(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& error, const Object* context = nullptr);
    static void LogException(std::string_view message, const Object* context = nullptr);
    // Logs with an explicit kind and stack text.
    static void Write(LogType type, std::string_view message, std::string_view stack = {});
    // Switches the stderr sink on or off (tests and quiet runs switch it off).
    static void setConsoleSink(bool enabled);
    static bool consoleSink();
};

// Listener of the threaded log stream: message, stack text, kind.
using LogListener = std::function<void(const std::string&, const std::string&, LogType)>;

// The thread-safe log stream behind the console. Listeners may log themselves; such nested
// messages are delivered too.
class LogStream {
public:
    static int add(LogListener listener);
    static void remove(int token);
    static void dispatch(const std::string& message, const std::string& stack, LogType type);
};

}  // namespace engine
