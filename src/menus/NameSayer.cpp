/*
 * Plays the voice sound that has the same name as this object when the pointer enters, and stops
 * it when the pointer leaves. Start prepares the voice layer and subscribes to mouse events. Those
 * events and the engine's UI pointer callbacks both end in mouseEnter and mouseExit, which share
 * playingSound.
 */
#include "src/menus/NameSayer.h"

#include <exception>

#include "engine/core/Debug.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/menus/PointerEvents.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Interface {

void NameSayer::Start() {
    sManager = Sound::SoundManager::getInstance();
    // Without settings or a voice layer the volume is left as it is.
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) {
        if (auto voice = sManager->getLayerByName(Sound::SoundManager::VOICE)) {
            voice->Volume(settings->voiceVolume());
        }
    }
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &NameSayer::pointer);
}

void NameSayer::mouseEnter(engine::ui::PointerEventData*) {
    try {
        // Covers a pointer callback that arrives before Start has run.
        if (!sManager) {
            sManager = Sound::SoundManager::getInstance();
        }
        auto voice = sManager->getLayerByName(Sound::SoundManager::VOICE);
        if (!voice) {
            return;
        }
        // The first exact match is played; with no match the object stays silent.
        for (const auto& sound : voice->getSoundList()) {
            if (sound && sound->Name() == gameObject().name) {
                playingSound = sManager->Play(sound);
                return;
            }
        }
    } catch (const std::exception& e) {
        // A name that cannot be said is no reason to disturb the menu.
        engine::Debug::Log(std::string("Could not say ") + gameObject().name + ": " + e.what());
    }
}

void NameSayer::mouseExit(engine::ui::PointerEventData*) {
    if (playingSound) {
        playingSound->Stop();
    }
    // Cleared so that a second exit finds nothing to stop.
    playingSound = nullptr;
}

void NameSayer::OnPointerEnter(engine::ui::PointerEventData& eventData) {
    mouseEnter(&eventData);
}

void NameSayer::OnPointerExit(engine::ui::PointerEventData& eventData) {
    mouseExit(&eventData);
}

void NameSayer::pointer(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::ENTER) {
        // Null is fine here, as mouseEnter and mouseExit ignore their argument.
        mouseEnter(nullptr);
    } else if (type == Events::MouseEventType::EXIT && playingSound) {
        mouseExit(nullptr);
    }
}

}  // namespace NuvUtils::Interface
