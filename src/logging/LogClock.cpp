#include "src/logging/LogClock.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Statics.h"

namespace NuvUtils::Common::Logging {
namespace {
constexpr int64_t kNotPinned = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> pinnedNanos{kNotPinned};
std::atomic<bool> resetRegistered{false};

std::tm localTime(LogClock::TimePoint time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}
}  // namespace

LogClock::TimePoint LogClock::now() {
    int64_t pinned = pinnedNanos.load(std::memory_order_relaxed);
    if (pinned == kNotPinned) {
        return std::chrono::system_clock::now();
    }
    return TimePoint(
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::nanoseconds(pinned)));
}

void LogClock::pin(std::optional<TimePoint> time) {
    if (!resetRegistered.exchange(true)) {
        engine::Statics::registerReset([] {
            pinnedNanos = kNotPinned;
            resetRegistered = false;
        });
    }
    pinnedNanos =
        time
            ? std::chrono::duration_cast<std::chrono::nanoseconds>(time->time_since_epoch()).count()
            : kNotPinned;
}

std::string LogClock::fileStamp(TimePoint time) {
    std::tm t = localTime(time);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d-%02d-%02d-%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string LogClock::timeOfDay(TimePoint time) {
    // Entries are written at high rates: convert once per second and thread.
    thread_local std::time_t cachedSecond = -1;
    thread_local char cached[48] = {};
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    if (seconds != cachedSecond) {
        std::tm t = localTime(time);
        std::snprintf(cached, sizeof cached, "%02d-%02d-%02d", t.tm_hour, t.tm_min, t.tm_sec);
        cachedSecond = seconds;
    }
    return cached;
}

}  // namespace NuvUtils::Common::Logging
