/*
 * Writes log messages to stderr and hands them to the registered listeners on the logging thread.
 * The Log functions all go through Write, which prints first and then dispatches. Listeners live
 * in a list that is replaced, not edited, on each change, so a dispatch can walk its own snapshot
 * without holding a lock.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Listeners {
    std::mutex mutex;
    // A published list is never changed. The mutex guards swapping the pointer and the token
    // counter.
    std::shared_ptr<const std::vector<std::pair<int, LogListener>>> list =
        std::make_shared<std::vector<std::pair<int, LogListener>>>();
    int next = 1;
};
// The stream outlives resets (loggers of a finished test may still be on other threads);
// a reset empties it instead.
Listeners& listeners() {
    static Listeners* l = new Listeners();
    static std::atomic<bool> registered{false};
    // The exchange lets just one thread register the reset. The reset clears the flag again, so
    // the next use registers anew.
    if (!registered.exchange(true)) {
        Statics::registerReset([] {
            std::lock_guard lock(l->mutex);
            l->list = std::make_shared<std::vector<std::pair<int, LogListener>>>();
            registered = false;
        });
    }
    return *l;
}
std::atomic<bool> sinkOn{true};
std::mutex stderrMutex;
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Exception:
            return "exception";
    }
    return "info";
}

int LogStream::add(LogListener listener) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    // Changes go into a copy, because a dispatch on another thread may still be walking the
    // current list.
    auto copy = std::make_shared<std::vector<std::pair<int, LogListener>>>(*l.list);
    int token = l.next++;
    copy->push_back({token, std::move(listener)});
    l.list = std::move(copy);
    return token;
}

void LogStream::remove(int token) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    auto copy = std::make_shared<std::vector<std::pair<int, LogListener>>>(*l.list);
    // An unknown token removes nothing.
    std::erase_if(*copy, [token](const auto& p) { return p.first == token; });
    l.list = std::move(copy);
}

void LogStream::dispatch(const std::string& message, const std::string& stack, LogType type) {
    std::shared_ptr<const std::vector<std::pair<int, LogListener>>> snapshot;
    {
        auto& l = listeners();
        std::lock_guard lock(l.mutex);
        // The lock covers only this pointer copy. Listeners run without it, so they may log, add
        // or remove without deadlock. One removed during a dispatch can still receive that
        // message, and one added during it waits for the next.
        snapshot = l.list;
    }
    for (const auto& [token, fn] : *snapshot) {
        fn(message, stack, type);
    }
}

void Debug::Write(LogType type, std::string_view message, std::string_view stack) {
    std::string text(message);
    if (sinkOn.load()) {
        // Keeps a message and its stack line together. The lock ends before dispatch, since a
        // listener that logs would otherwise lock this mutex twice on one thread.
        std::lock_guard lock(stderrMutex);
        std::cerr << "[" << LogTypeName(type) << "] " << text << '\n';
        if (!stack.empty()) {
            std::cerr << "    at " << stack << '\n';
        }
    }
    LogStream::dispatch(text, std::string(stack), type);
}

void Debug::Log(std::string_view message, const Object*) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message, const Object*) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message, const Object*) {
    Write(LogType::Error, message);
}
void Debug::LogAssert(std::string_view message, const Object*) {
    Write(LogType::Assert, message);
}
void Debug::LogException(const std::exception& error, const Object*) {
    Write(LogType::Exception, error.what());
}
void Debug::LogException(std::string_view message, const Object*) {
    Write(LogType::Exception, message);
}
void Debug::setConsoleSink(bool enabled) {
    sinkOn = enabled;
}
bool Debug::consoleSink() {
    return sinkOn.load();
}

}  // namespace engine
