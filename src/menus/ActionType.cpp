/*
 * Maps the action enums to their names as string literals, which callers must not free.
 */
#include "src/menus/ActionType.h"

namespace NuvUtils::Interface {

const char* ToString(ActionType type) {
    switch (type) {
        case ActionType::GAME:
            return "GAME";
        case ActionType::MOVIE:
            return "MOVIE";
        case ActionType::JUMPER:
            return "JUMPER";
        case ActionType::NONE:
            return "NONE";
    }
    // Reached for a number cast to the enum that matches no enumerator. The switch has no default,
    // so a compiler can warn when a new enumerator lacks a name here.
    return "UNKNOWN";
}

const char* ToString(ActionSubType subType) {
    switch (subType) {
        case ActionSubType::NONE:
            return "NONE";
        case ActionSubType::PART:
            return "PART";
        case ActionSubType::GAME_INTRO:
            return "GAME_INTRO";
        case ActionSubType::GAME_DIFICULTY:
            return "GAME_DIFICULTY";
        case ActionSubType::NON_VISUAL:
            return "NON_VISUAL";
        case ActionSubType::NONE_BLOCKING_OUTRO:
            return "NONE_BLOCKING_OUTRO";
    }
    return "UNKNOWN";
}

}  // namespace NuvUtils::Interface
