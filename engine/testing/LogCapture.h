#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

// One message seen on the log console.
struct LogEntry {
    LogType type;
    std::string message;
    std::string stack;
};

// Records every log console message (from any thread) while it exists.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Messages exactly equal to `text` (of any kind, or of one kind).
    int count(const std::string& text) const;
    int count(LogType type, const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    bool contains(LogType type, const std::string& text) const { return count(type, text) > 0; }
    // Messages that contain `fragment`.
    int countContaining(const std::string& fragment) const;
    // Messages of one kind, in order.
    std::vector<std::string> messages(LogType type) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int token_;
};

}  // namespace engine::testing
