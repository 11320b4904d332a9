#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/logging/LogLevel.h"

namespace NuvUtils::Common::Logging {

// One record of the online error report. The members are written to JSON in this order.
struct LogData {
    std::string uuid;
    std::optional<std::string> productID;
    std::string message;
    std::optional<std::vector<std::string>> tags;
    LogLevel level = LogLevel::INFO;
    std::optional<std::string> stackTrace;
    std::int32_t PID = 0;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    std::int32_t timestamp = 0;
    // A random integer from 0 to 2147483646 in decimal, new for each record.
    std::string NOnce;
    // Version of the record format.
    std::string Version = "1.0.0";
};

// The records of one upload.
struct LogDataContainer {
    std::vector<LogData> logs;

    // {"logs":[{...},...]} without white space, members in declaration order. Bytes that are
    // not UTF-8 come out as U+FFFD.
    std::string ToJson() const;
};

}  // namespace NuvUtils::Common::Logging
