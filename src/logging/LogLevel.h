#pragma once

#include <cstdint>

namespace NuvUtils::Common::Logging {

// Severity of an online log record, as in syslog.
enum class LogLevel : int32_t {
    EMERGENCY = 0,
    ALERT = 1,
    CRITICAL = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7,
};

}  // namespace NuvUtils::Common::Logging
