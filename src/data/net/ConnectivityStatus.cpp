#include "src/data/net/ConnectivityStatus.h"

namespace NuvUtils::Data {

const char* ToString(ConnectivityStatus status) {
    switch (status) {
        case ConnectivityStatus::NOT_CHECKED:
            return "NOT_CHECKED";
        case ConnectivityStatus::CHECKING:
            return "CHECKING";
        case ConnectivityStatus::CONNECTED:
            return "CONNECTED";
        case ConnectivityStatus::NOT_CONNECTED:
            return "NOT_CONNECTED";
    }
    return "UNKNOWN";
}

}  // namespace NuvUtils::Data
