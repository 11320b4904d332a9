#include "src/data/net/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/data/net/StandaloneRoutineHelper.h"
#include "src/data/net/StandaloneUpdater.h"

namespace NuvUtils::Data::Net {

void registerModule() {
    engine::ComponentRegistry::add<StandaloneUpdater>("StandaloneUpdater");
    engine::ComponentRegistry::add<StandaloneRoutineHelper>("StandaloneRoutineHelper");
}

}  // namespace NuvUtils::Data::Net
