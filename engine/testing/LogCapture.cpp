/*
 * Keeps a copy of each log message by registering a listener for the object's lifetime, with one
 * mutex guarding the list between logging threads and the test's queries.
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    // The listener holds `this`, so the object must stay in place until the destructor removes it
    // by token.
    token_ = LogStream::add([this](const std::string& m, const std::string& s, LogType t) {
        std::lock_guard lock(mutex_);
        entries_.push_back({t, m, s});
    });
}

LogCapture::~LogCapture() {
    LogStream::remove(token_);
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can walk without the lock while logging goes on.
    return entries_;
}

int LogCapture::count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) {
        n += e.message == text ? 1 : 0;
    }
    return n;
}

int LogCapture::count(LogType type, const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) {
        n += (e.type == type && e.message == text) ? 1 : 0;
    }
    return n;
}

int LogCapture::countContaining(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) {
        // A message counts once however often it holds the fragment; an empty fragment matches
        // all.
        n += e.message.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::vector<std::string> LogCapture::messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.type == type) {
            out.push_back(e.message);
        }
    }
    return out;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine::testing
