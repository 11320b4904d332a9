#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace NuvUtils::Sound {

class SoundClip;

// Listener of a layer's volume: takes the volume just stored.
using VolumeDelegate = std::function<void(float newVolume)>;

// A named group of registered sounds sharing one volume from 0 to 1 (the user's setting for
// voices, effects or music). A volume change reaches every playing sound of the layer through
// `VolumeChangedEvent`. Layers are shared objects (std::shared_ptr): the manager owns the ones
// it manages, sounds refer to theirs without owning it.
class SoundLayer : public std::enable_shared_from_this<SoundLayer> {
  public:
    explicit SoundLayer(std::string name);
    // Starts with a copy of `soundsList`; the sounds' own layer is left as it is.
    SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList);
    SoundLayer(const SoundLayer&) = delete;
    SoundLayer& operator=(const SoundLayer&) = delete;

    // Raised on every assignment of Volume, with the stored (clamped) value.
    engine::Event<float> VolumeChangedEvent;
    // The sounds registered on this layer, in order of registration.
    std::vector<std::shared_ptr<SoundClip>> sounds;

    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }
    // Clamps to 0..1, stores and notifies, also when the value did not change.
    void Volume(float value);
    // True when the current sound manager lists this very layer.
    bool isActive() const;

    // Appends the sound and makes this layer its parent (leaving its previous layer).
    void addSound(const std::shared_ptr<SoundClip>& sound);
    // A copy, so callers may change the layer while walking it.
    std::vector<std::shared_ptr<SoundClip>> getSoundList() const;
    // The first sound with a clip named `name`, or null.
    std::shared_ptr<SoundClip> getSoundByName(const std::string& name) const;
    bool hasSound(const std::shared_ptr<SoundClip>& sound) const;
    bool hasSound(const std::string& name) const;

  private:
    std::string _name;
    float _volume = 1;
};

}  // namespace NuvUtils::Sound
