#include "src/events/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/events/KeyboardEventSystem.h"

namespace NuvUtils::Events {

void registerModule() { engine::ComponentRegistry::add<KeyboardEventSystem>("KeyboardEventSystem"); }

}  // namespace NuvUtils::Events
