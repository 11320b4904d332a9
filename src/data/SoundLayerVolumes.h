#pragma once

#include <functional>
#include <string>

namespace NuvUtils::Data {

// Where the settings store sends the volumes of the sound layers ("BACKGROUND", "SFX",
// "VOICE"). The sound side supplies the setter, so that persistence does not depend on sound.
class SoundLayerVolumes {
  public:
    // Sets the volume of the named layer of the current sound manager.
    using Setter = std::function<void(const std::string& layerName, float volume)>;

    // Sets where volumes go. Code, not state: it survives resets.
    static void provide(Setter setter);
    // Sends a layer volume; does nothing while no setter is supplied.
    static void set(const std::string& layerName, float volume);
};

}  // namespace NuvUtils::Data
