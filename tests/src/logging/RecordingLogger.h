/*
 * Keeps a list of what a logger was handed, so a test can look at it afterwards. The logging
 * overrides all funnel into one private append, which takes the mutex, and reading the list takes
 * the same mutex and returns a copy. The filter query accepts whatever it is asked about and only
 * remembers the capture flag of the latest question.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "src/logging/AbstractLogger.h"

namespace logging_test {

using NuvUtils::Common::Logging::AbstractLogger;
using NuvUtils::Common::Logging::ExceptionRef;
using NuvUtils::Common::Logging::LogMessage;
using NuvUtils::Common::Logging::Tags;

// What a logger was handed.
struct Received {
    std::string level;  // "error", "exception", "warning", "log"
    Tags tags;
    std::string text;
    // Tells which overload was called, so it is true even for a null object pointer; the pointer
    // itself is not kept.
    bool withContext;
};

// A logger that accepts everything (or captures only / non-captures only) and records calls.
class RecordingLogger : public AbstractLogger {
  public:
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;

    void LogError(const Tags& t, const LogMessage& m) override { add("error", t, m.text(), false); }
    void LogError(const Tags& t, const LogMessage& m, const engine::Object*) override {
        add("error", t, m.text(), true);
    }
    void LogException(const Tags& t, ExceptionRef e) override {
        // A null exception is recorded as the text "null" instead of being dereferenced.
        add("exception", t, e ? e->what() : "null", false);
    }
    void LogException(const Tags& t, ExceptionRef e, const engine::Object*) override {
        add("exception", t, e ? e->what() : "null", true);
    }
    void LogWarning(const Tags& t, const LogMessage& m) override {
        add("warning", t, m.text(), false);
    }
    void LogWarning(const Tags& t, const LogMessage& m, const engine::Object*) override {
        add("warning", t, m.text(), true);
    }
    void Log(const Tags& t, const LogMessage& m) override { add("log", t, m.text(), false); }
    void Log(const Tags& t, const LogMessage& m, const engine::Object*) override {
        add("log", t, m.text(), true);
    }
    bool CanHandle(const Tags&, bool isCapture) override {
        std::lock_guard lock(mutex_);
        lastWasCapture = isCapture;
        return true;
    }

    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        // The copy is made while the lock is held, so callers can walk it while other threads keep
        // logging.
        return received_;
    }
    bool lastWasCapture = false;

  private:
    void add(const char* level, const Tags& t, std::string text, bool ctx) {
        std::lock_guard lock(mutex_);
        received_.push_back({level, t, std::move(text), ctx});
    }
    std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace logging_test
