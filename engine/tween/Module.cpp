/*
 * Registration is an empty function, so repeated calls change nothing.
 */
#include "engine/tween/Module.h"

namespace engine::tween {

void registerModule() {}

}  // namespace engine::tween
