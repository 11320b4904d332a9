#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace NuvUtils::Sound {

class SoundManager;
class SoundPlaylist;

// Listener of a fresh manager (after the first use and after every reset).
using SoundManagerCreated = std::function<void(const std::shared_ptr<SoundManager>& sManager)>;

// The one way every sound of the system is played: named layers with volumes, the sounds
// registered on them, the audibles playing now and every audible made so far (whose idle
// sources are destroyed once there are many). Reached through getInstance(); reset() makes
// the next call build a fresh manager with the three standard layers at volume 1.
class SoundManager : public std::enable_shared_from_this<SoundManager> {
  public:
    // Names of the standard layers.
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* VOICE = "VOICE";
    static constexpr const char* SFX = "SFX";

    // Raised once for every new manager, after its default object exists.
    static engine::Event<const std::shared_ptr<SoundManager>&>& OnSoundManagerCreated();
    // Output group given to audio sources made from now on (initially none).
    static std::shared_ptr<engine::AudioMixerGroup>& mixer();

    // The manager, made on first use; replaces a missing default object.
    static std::shared_ptr<SoundManager> getInstance();
    // Forgets the manager; the next getInstance() makes a new one.
    static void reset();
    static void setMixer(std::shared_ptr<engine::AudioMixerGroup> group);

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The managed layers, in order of addition.
    std::vector<std::shared_ptr<SoundLayer>> layers;
    // The layer used when none is named ("SFX").
    std::shared_ptr<SoundLayer> defaultLayer;
    // Size of the persistent list at which idle audio sources are destroyed.
    int32_t MaxAudioSourceThershold = 200;
    // Sounds started and not yet stopped, removed by a pause, or finished.
    std::vector<std::shared_ptr<AudibleSound>> currentlyPlayingSounds;
    // Every audible made or re-used through Play, until the clean-up removes it.
    std::vector<std::shared_ptr<AudibleSound>> persistentAudibleList;
    // "DEFAULT_SOUND_PLAYER": where sounds play when no object is given.
    engine::Ref<engine::GameObject> defaultObject;

    // A layer named `name` at volume 1, added as below.
    std::shared_ptr<SoundLayer> addLayer(const std::string& name);
    // Appends the layer; a managed layer of the same name is an ArgumentError.
    std::shared_ptr<SoundLayer> addLayer(const std::shared_ptr<SoundLayer>& layer);
    std::vector<std::shared_ptr<SoundLayer>> getLayers() const;
    // The first managed layer named exactly `name`, or null.
    std::shared_ptr<SoundLayer> getLayerByName(const std::string& name) const;

    // Registers the clip as a sound of relative volume 1 on the default layer, a named layer
    // or a given one. An unknown layer name or a missing layer is an ArgumentError.
    std::shared_ptr<SoundClip> addSound(std::shared_ptr<engine::AudioClip> clip);
    std::shared_ptr<SoundClip> addSound(std::shared_ptr<engine::AudioClip> clip,
                                        const std::string& layerName);
    std::shared_ptr<SoundClip> addSound(std::shared_ptr<engine::AudioClip> clip,
                                        const std::shared_ptr<SoundLayer>& layer);
    // One sound per clip, in the clips' order.
    std::vector<std::shared_ptr<SoundClip>> addSounds(
        const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    std::vector<std::shared_ptr<SoundClip>> addSounds(
        const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
        const std::shared_ptr<SoundLayer>& layer);
    std::vector<std::shared_ptr<SoundClip>> addSounds(
        const std::vector<std::shared_ptr<engine::AudioClip>>& clips, const std::string& layerName);

    // Plays on the default object without re-use.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound);
    // Plays the sound on `playOn` (or re-uses an idle audible of it); null, with a warning,
    // for a missing sound or object or a sound whose layer this manager does not manage.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound,
                                       const engine::Ref<engine::GameObject>& playOn,
                                       bool tryToReUse);
    // A routine for the caller to start: waits `delayInSeconds` of game time, then plays on
    // `playOn` (or on the default object of that moment).
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                  engine::Ref<engine::GameObject> playOn, float delayInSeconds);
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds);

    // A playlist of the sounds on the default object or on `playOn`; nothing plays yet.
    std::shared_ptr<SoundPlaylist> createPlaylist(
        const std::vector<std::shared_ptr<SoundClip>>& sounds);
    std::shared_ptr<SoundPlaylist> createPlaylist(
        const std::vector<std::shared_ptr<SoundClip>>& sounds,
        const engine::Ref<engine::GameObject>& playOn);

    // Copies of the playing list (whole, by clip name, by layer name).
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSounds() const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundByName(const std::string& name) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(
        const std::shared_ptr<SoundLayer>& layer) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(
        const std::string& layerName) const;

    // Stops every playing sound.
    void StopAll();
    // True when an audible of this very sound is in the playing list and its source plays.
    bool IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const;
    // Destroys the sources of the audibles that are not playing and forgets them.
    void CleanUp();
    // The target's processor, added when missing; null without a target.
    SoundManagerEventProccessor* getProcessor(const engine::Ref<engine::GameObject>& target);
    engine::GameObject* DefaultObject() const { return defaultObject.get(); }

  private:
    friend class AudibleSound;
    friend class SoundLayer;

    SoundManager();
    // The manager if one exists; never makes one (removals and queries from audibles).
    static std::shared_ptr<SoundManager> existingInstance();
    static engine::Routine playAfter(std::shared_ptr<SoundClip> sound,
                                     engine::Ref<engine::GameObject> playOn, bool onDefaultObject,
                                     float delayInSeconds);
};

}  // namespace NuvUtils::Sound
