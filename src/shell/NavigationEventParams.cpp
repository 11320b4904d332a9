#include "src/shell/NavigationEventParams.h"

namespace NuvUtils {

const char* ToString(NavigationEventParams::EventType type) {
    switch (type) {
        case NavigationEventParams::EventType::START:
            return "START";
        case NavigationEventParams::EventType::COMPLETE:
            return "COMPLETE";
    }
    return "UNKNOWN";
}

const char* ToString(NavigationEventParams::NavigationTargetType targetType) {
    using T = NavigationEventParams::NavigationTargetType;
    switch (targetType) {
        case T::CAPITOL:
            return "CAPITOL";
        case T::GAME:
            return "GAME";
        case T::GAME_DIFICULTY:
            return "GAME_DIFICULTY";
        case T::MOVIE:
            return "MOVIE";
        case T::MAIN:
            return "MAIN";
    }
    return "UNKNOWN";
}

}  // namespace NuvUtils
