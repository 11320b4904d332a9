/*
 * Appends text lines through a stdio file that stays null when the path is empty or the open
 * fails; each call then does nothing. frameBegins must run before its frameEnds, which reads the
 * two clock values stored there.
 */
#include "app/FrameTimes.h"

namespace nuv {

namespace {
long long sinceEpochNs(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
}  // namespace

FrameTimes::FrameTimes(const std::string& path) : path_(path) {
    if (!path_.empty()) {
        file_.reset(std::fopen(path_.c_str(), "w"));
    }
}

void FrameTimes::mark(const char* name) {
    if (file_) {
        std::fprintf(file_.get(), "# %s %lld\n", name,
                     sinceEpochNs(std::chrono::system_clock::now()));
    }
}

void FrameTimes::frameBegins() {
    if (file_) {
        wallBegin_ = std::chrono::system_clock::now();
        // The duration comes from the steady clock, as the wall clock can be set back or forward
        // during a frame.
        begin_ = std::chrono::steady_clock::now();
    }
}

void FrameTimes::frameEnds(long frame) {
    if (!file_) {
        return;
    }
    auto took = std::chrono::steady_clock::now() - begin_;
    std::fprintf(
        file_.get(), "%ld %lld %lld\n", frame, sinceEpochNs(wallBegin_),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
}

}  // namespace nuv
