#pragma once

#include <cstdint>

namespace NuvUtils::Data {

// Whether the device is online, as far as the last connectivity check could tell.
enum class ConnectivityStatus : int32_t {
    NOT_CHECKED = 0,
    CHECKING = 1,
    CONNECTED = 2,
    NOT_CONNECTED = 3,
};

// The value's name as written in log lines ("CHECKING", ...); "UNKNOWN" for values outside
// the enumeration.
const char* ToString(ConnectivityStatus status);

}  // namespace NuvUtils::Data
