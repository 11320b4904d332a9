#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace NuvUtils::Sound {

class AudibleSound;
class SoundLayer;

// A clip asset registered once on a layer, with its share of the layer's volume. Playing it
// makes an AudibleSound. Held through std::shared_ptr (the layer's list and callers share it).
class SoundClip : public std::enable_shared_from_this<SoundClip> {
  public:
    // A sound of `clip` that belongs to no layer yet; `relativeVolume` is clamped to 0..1.
    explicit SoundClip(std::shared_ptr<engine::AudioClip> clip, float relativeVolume = 1);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // The layer, or null (none, or one that no longer exists).
    std::shared_ptr<SoundLayer> ParentLayer() const { return _parentLayer.lock(); }
    // Moves the sound to `layer` (null: to none); setting the same layer does nothing.
    void ParentLayer(const std::shared_ptr<SoundLayer>& layer);
    // True when the sound was put on a layer that has since been destroyed (its manager was
    // reset and nobody kept the layer): such a sound counts as on an unmanaged layer.
    bool layerGone() const { return onLayer_ && _parentLayer.expired(); }

    // The sound data; may be null when the asset could not be loaded.
    const std::shared_ptr<engine::AudioClip>& Clip() const { return _clip; }
    float RelativeVolume() const { return _relativeVolume; }
    // Clamps to 0..1. Playing sources keep their volume until the layer's volume next changes.
    void RelativeVolume(float value);
    // The clip asset's name (empty without a clip).
    std::string Name() const;
    // The clip's length in seconds (0 without a clip).
    float Length() const;

    // Leaves `oldLayer`'s list (when given) and joins `newLayer`'s unless it is there already.
    void enforceLayer(const std::shared_ptr<SoundLayer>& newLayer,
                      const std::shared_ptr<SoundLayer>& oldLayer);
    // Plays on the manager's default object; null without a layer.
    std::shared_ptr<AudibleSound> Play();

    // Text form for messages: the clip's name.
    std::string ToString() const { return Name(); }

  private:
    std::weak_ptr<SoundLayer> _parentLayer;
    bool onLayer_ = false;  // a layer was set, even if it is gone now
    std::shared_ptr<engine::AudioClip> _clip;
    float _relativeVolume = 1;
};

}  // namespace NuvUtils::Sound
