/*
 * Colours a sprite by the end state kept in DebugBuildGameEndState. The first Start of a run also
 * copies the stored volumes to the sound layers, guarded by a flag in a static slot that later
 * indicators share.
 */
#include "src/menus/DebugBuildStateIndicator.h"

#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/menus/DebugBuildGameEndState.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Interface {

namespace {

struct State {
    bool firstConstruct = true;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

// A layer the manager does not know is skipped.
void setLayerVolume(Sound::SoundManager& manager, const char* layer, float volume) {
    if (auto found = manager.getLayerByName(layer)) {
        found->Volume(volume);
    }
}

}  // namespace

bool DebugBuildStateIndicator::firstConstruct() {
    return state().firstConstruct;
}

void DebugBuildStateIndicator::firstConstruct(bool value) {
    state().firstConstruct = value;
}

void DebugBuildStateIndicator::Start() {
    if (firstConstruct()) {
        // Cleared before the set-up runs, so the set-up is tried once even if it throws.
        firstConstruct(false);
        setUpSettings();
    }
    int32_t last = DebugBuildGameEndState::lastState();
    // -1 leaves the sprite's own colour; 1 gives green and any other value, such as 0, gives red.
    if (last != -1 && sRenderer) {
        sRenderer->color = last == 1 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    }
}

void DebugBuildStateIndicator::setUpSettings() {
    Data::SaveDataManager& store = Data::SaveDataManager::getInstance();
    // The settings get their store before the volumes are read from it.
    Data::SettingsFactory::SetSettingsReference(store);
    auto manager = Sound::SoundManager::getInstance();
    setLayerVolume(*manager, Sound::SoundManager::BACKGROUND, store.backgroundVolume());
    setLayerVolume(*manager, Sound::SoundManager::SFX, store.sfxVolume());
    setLayerVolume(*manager, Sound::SoundManager::VOICE, store.voiceVolume());
}

}  // namespace NuvUtils::Interface
