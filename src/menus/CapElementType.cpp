/*
 * Gives the display name of a kind; anything but GAME reads "LESSON".
 */
#include "src/menus/CapElementType.h"

namespace NuvUtils::Interface {

const char* ToString(CapElementType type) {
    return type == CapElementType::GAME ? "GAME" : "LESSON";
}

}  // namespace NuvUtils::Interface
