/*
 * Enters the sound event processor in the engine's component registry under its class name.
 */
#include "src/sound/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace NuvUtils::Sound {

void registerModule() {
    engine::ComponentRegistry::add<SoundManagerEventProccessor>("SoundManagerEventProccessor");
}

}  // namespace NuvUtils::Sound
