#include "src/logging/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/logging/MainThreadTracker.h"

namespace NuvUtils::Common::Logging {

void registerModule() {
    engine::ComponentRegistry::add<MainThreadTracker>("MainThreadTracker");
}

}  // namespace NuvUtils::Common::Logging
