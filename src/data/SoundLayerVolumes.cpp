/*
 * Forwards layer volumes to one replaceable callback, held in a function-local static so that
 * provide works even during another file's static initialisation.
 */
#include "src/data/SoundLayerVolumes.h"

namespace NuvUtils::Data {
namespace {
SoundLayerVolumes::Setter& setterSlot() {
    static SoundLayerVolumes::Setter setter;
    return setter;
}
}  // namespace

void SoundLayerVolumes::provide(Setter setter) {
    setterSlot() = std::move(setter);
}

void SoundLayerVolumes::set(const std::string& layerName, float volume) {
    if (const Setter& setter = setterSlot()) {
        setter(layerName, volume);
    }
}

}  // namespace NuvUtils::Data
