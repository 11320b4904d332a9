#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace NuvUtils::Common::Logging {

// The wall clock the log files read for their names and entry times. Tests pin it.
class LogClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The current time (or the pinned one).
    static TimePoint now();
    // Pins the clock to `time`; nullopt returns to the system clock.
    static void pin(std::optional<TimePoint> time);

    // Local time of `time` as dd-MM-yyyy-HH-mm-ss (file names).
    static std::string fileStamp(TimePoint time);
    // Local time of day of `time` as HH-mm-ss (entries).
    static std::string timeOfDay(TimePoint time);
};

}  // namespace NuvUtils::Common::Logging
