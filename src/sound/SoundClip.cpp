/*
 * Ties an audio clip to a layer and plays it through the manager. The layer's list shares
 * ownership of its sounds, while a sound holds its layer weakly; ParentLayer and enforceLayer keep
 * the two sides in step. Play hands the work to the manager, which makes the audible.
 */
#include "src/sound/SoundClip.h"

#include <algorithm>

#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Sound {

SoundClip::SoundClip(std::shared_ptr<engine::AudioClip> clip, float relativeVolume)
    : _clip(std::move(clip)), _relativeVolume(std::clamp(relativeVolume, 0.0f, 1.0f)) {}

void SoundClip::ParentLayer(const std::shared_ptr<SoundLayer>& layer) {
    std::shared_ptr<SoundLayer> old = _parentLayer.lock();
    // Clearing a layer that is gone still forgets it, so the sound then has no layer at all.
    if (old == layer && (layer || !layerGone())) {
        return;
    }
    enforceLayer(layer, old);
    _parentLayer = layer;
    onLayer_ = layer != nullptr;
}

void SoundClip::RelativeVolume(float value) {
    _relativeVolume = std::clamp(value, 0.0f, 1.0f);
}

std::string SoundClip::Name() const {
    return _clip ? _clip->name() : std::string();
}

float SoundClip::Length() const {
    return _clip ? _clip->length() : 0.0f;
}

void SoundClip::enforceLayer(const std::shared_ptr<SoundLayer>& newLayer,
                             const std::shared_ptr<SoundLayer>& oldLayer) {
    // Requires a shared_ptr owner; otherwise shared_from_this throws.
    std::shared_ptr<SoundClip> self = shared_from_this();
    if (oldLayer) {
        auto it = std::find(oldLayer->sounds.begin(), oldLayer->sounds.end(), self);
        if (it != oldLayer->sounds.end()) {
            oldLayer->sounds.erase(it);
        }
    }
    // SoundLayer::addSound has already listed the sound before it sets the parent; the check
    // avoids a second entry.
    if (newLayer && !newLayer->hasSound(self)) {
        newLayer->sounds.push_back(self);
    }
}

std::shared_ptr<AudibleSound> SoundClip::Play() {
    std::shared_ptr<SoundLayer> layer = ParentLayer();
    // A sound whose layer is gone goes on to the manager, which logs a warning and returns null.
    if (!layer && !layerGone()) {
        return nullptr;
    }
    if (layer) {
        enforceLayer(layer, nullptr);
    }
    std::shared_ptr<SoundManager> manager = SoundManager::getInstance();
    return manager->Play(shared_from_this(), manager->defaultObject, false);
}

}  // namespace NuvUtils::Sound
