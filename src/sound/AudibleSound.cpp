/*
 * Plays one sound through an audio source on a target object and reports when it ends. Create runs
 * construct, which checks the clip, listens to the layer's volume, finds or adds the processor on
 * the target and calls Play. Play enters the audible in the manager's currentlyPlayingSounds,
 * makes the source if there is none and starts a timed wait. Pause and Stop end that wait early;
 * when it runs out for a sound that does not loop, SoundComplete is raised. Source, target and
 * processor are engine references that can be null.
 */
#include "src/sound/AudibleSound.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Sound {

std::shared_ptr<AudibleSound> AudibleSound::Create(std::shared_ptr<SoundClip> sound,
                                                   engine::Ref<engine::GameObject> target) {
    auto audible = std::make_shared<AudibleSound>(Key{}, std::move(sound), std::move(target));
    // A separate step after make_shared, because weak_from_this and shared_from_this work only
    // once a shared_ptr owns the object.
    audible->construct();
    return audible;
}

AudibleSound::AudibleSound(Key, std::shared_ptr<SoundClip> sound,
                           engine::Ref<engine::GameObject> target)
    : targetObject(std::move(target)), _sound(std::move(sound)) {}

// The layer outlives many audibles: leave its listener list when this one goes.
AudibleSound::~AudibleSound() {
    unsubscribe();
}

void AudibleSound::construct() {
    try {
        engine::GameObject* target = targetObject.get();
        if (!target) {
            throw std::runtime_error("no target object");
        }
        // A missing clip (never loaded, or not decodable) cannot play or report its end.
        if (!_sound || !_sound->Clip()) {
            throw std::runtime_error("no clip");
        }
        auto* processor = target->GetComponent<SoundManagerEventProccessor>();
        // Throws when the sound has no layer, so it runs before a processor is added to the
        // target.
        subscribe();
        if (!processor) {
            processor = &target->AddComponent<SoundManagerEventProccessor>();
        }
        proccessor = processor;
        Play();
    } catch (const std::exception&) {
        unsubscribe();
        stopDispatcher();
        proccessor = nullptr;
        leavePlayingList();
        engine::Debug::LogWarning("Sound contruction failed!");
    }
}

void AudibleSound::subscribe() {
    // Token 0 means not listening; the test keeps a second call from adding a second listener.
    if (listenToken_ != 0) {
        return;
    }
    std::shared_ptr<SoundLayer> layer = _sound ? _sound->ParentLayer() : nullptr;
    if (!layer) {
        throw std::runtime_error("the sound has no layer");
    }
    // Weakly held: the layer must not keep audibles alive that nobody else uses.
    std::weak_ptr<AudibleSound> self = weak_from_this();
    listenToken_ = layer->VolumeChangedEvent.add([self](float newVolume) {
        if (auto audible = self.lock()) {
            audible->HandleVolumeChangedEvent(newVolume);
        }
    });
    listenedLayer_ = layer;
}

void AudibleSound::unsubscribe() {
    if (listenToken_ == 0) {
        return;
    }
    if (std::shared_ptr<SoundLayer> layer = listenedLayer_.lock()) {
        layer->VolumeChangedEvent.remove(listenToken_);
    }
    listenToken_ = 0;
    listenedLayer_.reset();
}

void AudibleSound::UpdateVolumeFromLayer(bool value) {
    _updateVolumeFromLayer = value;
    if (!value) {
        unsubscribe();
        return;
    }
    try {
        subscribe();
    } catch (const std::exception&) {
        // No layer to listen to: nothing changes volume then.
    }
}

bool AudibleSound::isPlaying() const {
    engine::AudioSource* s = source.get();
    return s && s->isPlaying();
}

float AudibleSound::Length() const {
    return _sound ? _sound->Length() : 0.0f;
}

std::string AudibleSound::Name() const {
    return _sound ? _sound->Name() : std::string();
}

bool AudibleSound::loop() const {
    engine::AudioSource* s = source.get();
    return s && s->loop();
}

void AudibleSound::loop(bool value) {
    engine::AudioSource* s = source.get();
    if (!s) {
        engine::Debug::LogError("Cannot set loop, source does not yet exist. (Call play first)");
        return;
    }
    s->loop(value);
}

float AudibleSound::ActualVolume() const {
    engine::AudioSource* s = source.get();
    return s ? s->volume() : 0.0f;
}

void AudibleSound::ActualVolume(float value) {
    if (engine::AudioSource* s = source.get()) {
        s->volume(value);
    }
}

float AudibleSound::Position() const {
    engine::AudioSource* s = source.get();
    return s ? s->time() : 0.0f;
}

void AudibleSound::Position(float value) {
    engine::AudioSource* s = source.get();
    if (!s) {
        return;
    }
    // Just the upper end is clamped. A running wait is then restarted, so a 10 second clip moved
    // to 4 waits 6 more seconds; without a running wait, as after a pause, none is started.
    s->time(std::min(value, Length()));
    if (dispatcher) {
        startDispatcher();
    }
}

void AudibleSound::Play() {
    if (!proccessor) {
        engine::Debug::LogWarning("Dew to construcor failure sound cannot play!");
        return;
    }
    std::shared_ptr<AudibleSound> self = shared_from_this();
    std::shared_ptr<SoundManager> manager = SoundManager::getInstance();
    auto& playing = manager->currentlyPlayingSounds;
    // A replay or a resume must not list the audible twice, since leavePlayingList removes one
    // entry.
    if (std::find(playing.begin(), playing.end(), self) == playing.end()) {
        playing.push_back(self);
    }
    // CleanUp clears the source, so a later play builds a fresh one here.
    if (!source) {
        makeSource();
    }
    source->Play();
    if (!source->isPlaying()) {
        // The platform refused (the object is inactive): nothing plays, so nothing finishes.
        stopDispatcher();
        leavePlayingList();
        return;
    }
    startDispatcher();
}

void AudibleSound::makeSource() {
    auto& s = targetObject->AddComponent<engine::AudioSource>();
    // The source is driven from here only; re-activating its object must not replay it.
    s.playOnAwake = false;
    s.clip(_sound->Clip());
    if (const auto& group = SoundManager::mixer()) {
        s.outputAudioMixerGroup(group);
    }
    std::shared_ptr<SoundLayer> layer = _sound->ParentLayer();
    // A relative volume of 0.5 on a layer at 0.8 gives 0.4; without a layer the factor is 1.
    s.volume(_sound->RelativeVolume() * (layer ? layer->Volume() : 1.0f));
    source = &s;
}

void AudibleSound::Pause(bool removeFromPlaying) {
    engine::AudioSource* s = source.get();
    if (!s) {
        return;
    }
    s->Pause();
    if (removeFromPlaying) {
        leavePlayingList();
    }
    stopDispatcher();
}

void AudibleSound::Stop() {
    stopDispatcher();
    leavePlayingList();
    if (engine::AudioSource* s = source.get()) {
        s->Stop();
    }
}

void AudibleSound::CleanUp() {
    if (engine::AudioSource* s = source.get()) {
        engine::Destroy(s);
    }
    source = nullptr;
}

void AudibleSound::HandleVolumeChangedEvent(float newVolume) {
    if (engine::AudioSource* s = source.get()) {
        s->volume(_sound->RelativeVolume() * newVolume);
        return;
    }
    // Without a source there is no volume to set, so the audible stops listening and gives up its
    // place in the playing list.
    unsubscribe();
    leavePlayingList();
}

// A wait already running is ended first: two waits would report the end twice.
void AudibleSound::startDispatcher() {
    stopDispatcher();
    engine::AudioSource* s = source.get();
    SoundManagerEventProccessor* processor = proccessor.get();
    if (!s || !processor) {
        return;
    }
    float remaining = Length() - s->time();
    dispatcher = processor->StartCoroutine(completionWait(shared_from_this(), remaining));
}

void AudibleSound::stopDispatcher() {
    if (!dispatcher) {
        return;
    }
    if (SoundManagerEventProccessor* processor = proccessor.get()) {
        processor->StopCoroutine(dispatcher);
    }
    // Cleared even when the processor is gone, since a set dispatcher is read as a running wait.
    dispatcher = {};
}

void AudibleSound::leavePlayingList() {
    // Uses existingInstance, as getInstance would create a manager just to remove an entry from
    // it.
    std::shared_ptr<SoundManager> manager = SoundManager::existingInstance();
    if (!manager) {
        return;
    }
    auto& playing = manager->currentlyPlayingSounds;
    auto it =
        std::find_if(playing.begin(), playing.end(),
                     [this](const std::shared_ptr<AudibleSound>& a) { return a.get() == this; });
    if (it != playing.end()) {
        playing.erase(it);
    }
}

// The shared pointer is taken by value, so the coroutine keeps the audible alive until the wait is
// over.
engine::Routine AudibleSound::completionWait(std::shared_ptr<AudibleSound> sound, float seconds) {
    co_await engine::Seconds{seconds};
    // This wait is finishing, so a listener that plays again must not find it and try to stop it.
    sound->dispatcher = {};
    // The loop flag is read when the time is up: a looping sound stays listed and reports no end.
    if (sound->loop()) {
        co_return;
    }
    // Leaves first: a listener may replay the sound, and leaving after the event would remove that
    // new entry.
    sound->leavePlayingList();
    sound->SoundComplete.invoke(sound);
}

}  // namespace NuvUtils::Sound
