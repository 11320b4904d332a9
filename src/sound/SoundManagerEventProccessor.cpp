/*
 * Drops the shared sound manager whenever a processor component is destroyed.
 */
#include "src/sound/SoundManagerEventProccessor.h"

#include "src/sound/SoundManager.h"

namespace NuvUtils::Sound {

void SoundManagerEventProccessor::OnDestroy() {
    SoundManager::reset();
}

}  // namespace NuvUtils::Sound
