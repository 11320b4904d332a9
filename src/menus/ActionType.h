#pragma once

#include <cstdint>

namespace NuvUtils::Interface {

// What an action of a chapter's list does.
enum class ActionType : int32_t {
    GAME = 0,
    MOVIE = 1,
    JUMPER = 2,
    // A placeholder that waits for the next advance.
    NONE = 3,
};

// The finer kind of an action.
enum class ActionSubType : int32_t {
    NONE = 0,
    // A lesson part: its video shows the control frame and it matches a lesson element.
    PART = 1,
    GAME_INTRO = 2,
    // Opens the difficulty choice before the game that follows.
    GAME_DIFICULTY = 3,
    // Has no element on the chapter screen.
    NON_VISUAL = 4,
    // A game whose outro does not hold the list back.
    NONE_BLOCKING_OUTRO = 5,
};

// The values' names ("MOVIE", "PART", ...).
const char* ToString(ActionType type);
const char* ToString(ActionSubType subType);

}  // namespace NuvUtils::Interface
