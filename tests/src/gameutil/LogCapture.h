#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace gameutil_test {

// Collects what the code under test writes to the log console, and starts every test from a
// clean engine state.
class LogCapture {
  public:
    struct Entry {
        std::string message;
        engine::LogType type;
    };

    LogCapture() {
        engine::Statics::resetAll();
        engine::Debug::setConsoleSink(false);
        token_ = engine::LogStream::add(
            [this](const std::string& m, const std::string&, engine::LogType t) {
                entries.push_back({m, t});
            });
    }
    ~LogCapture() {
        engine::LogStream::remove(token_);
        engine::Debug::setConsoleSink(true);
        engine::Statics::resetAll();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages of one kind, in order.
    std::vector<std::string> of(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            if (e.type == type) {
                out.push_back(e.message);
            }
        }
        return out;
    }

    std::vector<Entry> entries;

  private:
    int token_ = 0;
};

}  // namespace gameutil_test
