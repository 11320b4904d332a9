/*
 * Holds a group of sounds and the volume they share. Setting the volume clamps it and tells the
 * listeners, which is how audibles that are already playing follow a change. Adding a sound also
 * moves it here from its old layer, through the sound's ParentLayer.
 */
#include "src/sound/SoundLayer.h"

#include <algorithm>

#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Sound {

SoundLayer::SoundLayer(std::string name) : _name(std::move(name)) {}

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : sounds(soundsList), _name(std::move(name)) {}

void SoundLayer::Volume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    VolumeChangedEvent.invoke(_volume);
}

bool SoundLayer::isActive() const {
    std::shared_ptr<SoundManager> manager = SoundManager::existingInstance();
    if (!manager) {
        return false;
    }
    // Compares addresses, so another layer of the same name does not count.
    return std::any_of(manager->layers.begin(), manager->layers.end(),
                       [this](const std::shared_ptr<SoundLayer>& l) { return l.get() == this; });
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
    if (!sound) {
        return;
    }
    sounds.push_back(sound);
    // shared_from_this throws unless the layer is held by a shared_ptr.
    sound->ParentLayer(shared_from_this());
}

std::vector<std::shared_ptr<SoundClip>> SoundLayer::getSoundList() const {
    return sounds;
}

std::shared_ptr<SoundClip> SoundLayer::getSoundByName(const std::string& name) const {
    for (const auto& sound : sounds) {
        // Sounds without a clip are passed over, so an empty name does not find them.
        if (sound && sound->Clip() && sound->Clip()->name() == name) {
            return sound;
        }
    }
    return nullptr;
}

bool SoundLayer::hasSound(const std::shared_ptr<SoundClip>& sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

bool SoundLayer::hasSound(const std::string& name) const {
    return getSoundByName(name) != nullptr;
}

}  // namespace NuvUtils::Sound
