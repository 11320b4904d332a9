/*
 * Keeps the sound layers, registers clips on them and plays the resulting sounds. One shared
 * manager, made on first use with three layers, lives in a static slot beside the mixer group and
 * the creation event. Play checks the sound and its layer, then reuses or creates an audible and
 * records it in persistentAudibleList; CleanUp later takes idle ones out. The audibles themselves
 * enter and leave currentlyPlayingSounds, so code that plays or stops them while walking that list
 * must walk a copy.
 */
#include "src/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/sound/SoundPlaylist.h"

namespace NuvUtils::Sound {

namespace {

// Class-wide state, forgotten by a class-wide reset.
struct State {
    std::shared_ptr<SoundManager> instance;
    std::shared_ptr<engine::AudioMixerGroup> mixer;
    engine::Event<const std::shared_ptr<SoundManager>&> created;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

}  // namespace

SoundManager::SoundManager() {
    addLayer(BACKGROUND);
    addLayer(VOICE);
    defaultLayer = addLayer(SFX);
}

engine::Event<const std::shared_ptr<SoundManager>&>& SoundManager::OnSoundManagerCreated() {
    return state().created;
}

std::shared_ptr<engine::AudioMixerGroup>& SoundManager::mixer() {
    return state().mixer;
}

void SoundManager::setMixer(std::shared_ptr<engine::AudioMixerGroup> group) {
    mixer() = std::move(group);
}

// Makes the manager on the first call, and again on the first call after a reset.
std::shared_ptr<SoundManager> SoundManager::getInstance() {
    State& s = state();
    bool made = false;
    if (!s.instance) {
        s.instance = std::shared_ptr<SoundManager>(new SoundManager());
        made = true;
    }
    // This copy keeps the manager alive if a listener resets the shared one during the event
    // below.
    std::shared_ptr<SoundManager> instance = s.instance;
    // Checked on each call, so a manager whose default object has gone gets a new one.
    if (!instance->defaultObject) {
        instance->defaultObject = &engine::GameObject::Create("DEFAULT_SOUND_PLAYER");
    }
    // Raised last: the instance is stored and has its default object, so a listener calling
    // getInstance gets this manager instead of making another.
    if (made) {
        s.created.invoke(instance);
    }
    return instance;
}

std::shared_ptr<SoundManager> SoundManager::existingInstance() {
    if (!engine::StaticSlot<State>::exists()) {
        return nullptr;
    }
    return state().instance;
}

// Called from OnDestroy, also while the engine shuts down: it must not make state.
void SoundManager::reset() {
    if (engine::StaticSlot<State>::exists()) {
        // Just this reference is dropped. Once the manager has no other holder, layers that nobody
        // else keeps go with it, and their sounds then report layerGone.
        state().instance = nullptr;
    }
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::string& name) {
    return addLayer(std::make_shared<SoundLayer>(name));
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) {
        throw ArgumentError("A sound layer is required.", "layer");
    }
    // Lookups return the first layer of a name, so a second one of that name could not be reached
    // by it.
    if (getLayerByName(layer->Name())) {
        throw ArgumentError(
            "Layer names should be unique, layer with name " + layer->Name() + " already exists.",
            "layer");
    }
    layers.push_back(layer);
    return layer;
}

std::vector<std::shared_ptr<SoundLayer>> SoundManager::getLayers() const {
    return layers;
}

std::shared_ptr<SoundLayer> SoundManager::getLayerByName(const std::string& name) const {
    for (const auto& layer : layers) {
        if (layer->Name() == name) {
            return layer;
        }
    }
    return nullptr;
}

namespace {

std::shared_ptr<SoundLayer> requireLayer(const SoundManager& manager, const std::string& name) {
    std::shared_ptr<SoundLayer> layer = manager.getLayerByName(name);
    if (!layer) {
        throw ArgumentError("There is no sound layer named " + name + ".", "layerName");
    }
    return layer;
}

}  // namespace

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<engine::AudioClip> clip) {
    return addSound(std::move(clip), defaultLayer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<engine::AudioClip> clip,
                                                  const std::string& layerName) {
    return addSound(std::move(clip), requireLayer(*this, layerName));
}

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<engine::AudioClip> clip,
                                                  const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) {
        throw ArgumentError("A sound layer is required.", "layer");
    }
    // Starts at the full layer volume. Clips are not compared with earlier ones, so adding one
    // twice gives two separate sounds.
    auto sound = std::make_shared<SoundClip>(std::move(clip), 1.0f);
    layer->addSound(sound);
    return sound;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    return addSounds(clips, defaultLayer);
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
    const std::shared_ptr<SoundLayer>& layer) {
    // Checked before the loop, so a null layer throws even when `clips` is empty.
    if (!layer) {
        throw ArgumentError("A sound layer is required.", "layer");
    }
    std::vector<std::shared_ptr<SoundClip>> added;
    added.reserve(clips.size());
    for (const auto& clip : clips) {
        added.push_back(addSound(clip, layer));
    }
    return added;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, const std::string& layerName) {
    // The name is resolved once, before any clip is added, so an unknown layer leaves nothing half
    // registered.
    return addSounds(clips, requireLayer(*this, layerName));
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound) {
    return Play(sound, defaultObject, false);
}

// Refusals return null with a warning: no sound or target, a sound without a layer, or a layer the
// current manager does not list. An audible whose construction failed is still returned and
// listed, but it stays silent.
std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound,
                                                 const engine::Ref<engine::GameObject>& playOn,
                                                 bool tryToReUse) {
    if (!sound || !playOn) {
        engine::Debug::LogWarning("Invalid parameters:" + (sound ? sound->ToString() : "") + "," +
                                  (playOn ? playOn->name : ""));
        return nullptr;
    }
    // Idle audibles are cleared before a new one is made. Those still playing stay, so the list
    // can grow past the threshold.
    if (static_cast<int64_t>(persistentAudibleList.size()) >= MaxAudioSourceThershold) {
        CleanUp();
    }
    std::shared_ptr<SoundLayer> layer = sound->ParentLayer();
    if (!layer && !sound->layerGone()) {
        engine::Debug::LogWarning("Cannot play " + sound->Name() + " because it's not on a layer!");
        return nullptr;
    }
    if (!layer || !layer->isActive()) {
        engine::Debug::LogWarning("Cannot play " + sound->Name() +
                                  " because its layer is not managed by SoundManager, returning "
                                  "null.");
        return nullptr;
    }
    std::shared_ptr<AudibleSound> audible;
    if (tryToReUse) {
        // The most recently listed idle audible of this very sound.
        auto it = std::find_if(persistentAudibleList.rbegin(), persistentAudibleList.rend(),
                               [&](const std::shared_ptr<AudibleSound>& a) {
                                   return a->Sound() == sound && !a->isPlaying();
                               });
        if (it != persistentAudibleList.rend()) {
            audible = *it;
        }
    }
    if (audible) {
        audible->Play();
    } else {
        audible = AudibleSound::Create(sound, playOn);
    }
    // A reused audible is listed again, so the list may hold it more than once.
    persistentAudibleList.push_back(audible);
    return audible;
}

// The parameters are taken by value because the coroutine still needs them after the wait, when
// the caller's own may be gone.
engine::Routine SoundManager::playAfter(std::shared_ptr<SoundClip> sound,
                                        engine::Ref<engine::GameObject> playOn,
                                        bool onDefaultObject, float delayInSeconds) {
    co_await engine::Seconds{delayInSeconds};
    // The manager may have been reset during the wait: play on the current one.
    std::shared_ptr<SoundManager> manager = getInstance();
    // The default object is looked up now, so it belongs to the manager that plays. The result is
    // dropped: a refusal shows just in the log.
    manager->Play(sound, onDefaultObject ? manager->defaultObject : playOn, false);
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                            engine::Ref<engine::GameObject> playOn,
                                            float delayInSeconds) {
    return playAfter(std::move(sound), std::move(playOn), false, delayInSeconds);
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                            float delayInSeconds) {
    return playAfter(std::move(sound), nullptr, true, delayInSeconds);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(
    const std::vector<std::shared_ptr<SoundClip>>& sounds) {
    return createPlaylist(sounds, defaultObject);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(
    const std::vector<std::shared_ptr<SoundClip>>& sounds,
    const engine::Ref<engine::GameObject>& playOn) {
    // The manager keeps no reference: the caller owns the playlist.
    return std::make_shared<SoundPlaylist>(sounds, playOn);
}

// The copy is a snapshot that stays valid while sounds start, stop or finish. Paused sounds are
// included unless Pause was told to remove them.
std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSounds() const {
    return currentlyPlayingSounds;
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundByName(
    const std::string& name) const {
    std::vector<std::shared_ptr<AudibleSound>> found;
    for (const auto& audible : currentlyPlayingSounds) {
        if (audible->Name() == name) {
            found.push_back(audible);
        }
    }
    return found;
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(
    const std::shared_ptr<SoundLayer>& layer) const {
    if (!layer) {
        return {};
    }
    return getAudibleSoundsByLayer(layer->Name());
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(
    const std::string& layerName) const {
    std::vector<std::shared_ptr<AudibleSound>> found;
    for (const auto& audible : currentlyPlayingSounds) {
        std::shared_ptr<SoundLayer> layer =
            audible->Sound() ? audible->Sound()->ParentLayer() : nullptr;
        // A sound whose layer is gone matches no name.
        if (layer && layer->Name() == layerName) {
            found.push_back(audible);
        }
    }
    return found;
}

void SoundManager::StopAll() {
    // Stop removes the audible from the playing list, so the loop runs over the copy that
    // getAudibleSounds returns; the copy also keeps each audible alive.
    for (const auto& audible : getAudibleSounds()) {
        audible->Stop();
    }
}

bool SoundManager::IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const {
    for (const auto& audible : getAudibleSounds()) {
        // Being listed is not enough, because a paused audible may still be listed.
        if (audible->Sound() == soundClip && audible->isPlaying()) {
            return true;
        }
    }
    return false;
}

void SoundManager::CleanUp() {
    // Entries are erased below, so the walk needs its own copy. An audible listed twice is met
    // twice and loses one entry each time.
    for (const auto& audible : std::vector(persistentAudibleList)) {
        // A paused audible counts as idle too: it loses its source, and its next Play makes a new
        // one that starts from the beginning.
        if (audible->isPlaying()) {
            continue;
        }
        audible->CleanUp();
        auto it = std::find(persistentAudibleList.begin(), persistentAudibleList.end(), audible);
        if (it != persistentAudibleList.end()) {
            persistentAudibleList.erase(it);
        }
    }
}

SoundManagerEventProccessor* SoundManager::getProcessor(
    const engine::Ref<engine::GameObject>& target) {
    engine::GameObject* object = target.get();
    if (!object) {
        return nullptr;
    }
    // Reuses the processor already there, so calling this again adds no second one.
    if (auto* processor = object->GetComponent<SoundManagerEventProccessor>()) {
        return processor;
    }
    return &object->AddComponent<SoundManagerEventProccessor>();
}

}  // namespace NuvUtils::Sound
