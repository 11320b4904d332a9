#pragma once

#include <cstdint>
#include <string>

namespace NuvUtils {

// One navigation request or report, shared by everyone who navigates or listens to navigation.
struct NavigationEventParams {
    // Whether the record asks for a navigation or reports that one has ended.
    enum class EventType : int32_t { START = 0, COMPLETE = 1 };
    // What kind of place the navigation leads to; the navigator maps it to a scene.
    enum class NavigationTargetType : int32_t {
        CAPITOL = 0,
        GAME = 1,
        GAME_DIFICULTY = 2,
        MOVIE = 3,
        MAIN = 4,
    };

    NavigationEventParams(EventType type, NavigationTargetType targetType,
                          std::string navigationTarget)
        : type(type), navigationTarget(std::move(navigationTarget)), targetType(targetType) {}

    EventType type;
    // The scene name for GAME and GAME_DIFICULTY; empty for the other targets.
    std::string navigationTarget;
    NavigationTargetType targetType;
};

// Names of the values as the trace and log lines write them ("START", "GAME_DIFICULTY", ...).
const char* ToString(NavigationEventParams::EventType type);
const char* ToString(NavigationEventParams::NavigationTargetType targetType);

}  // namespace NuvUtils
