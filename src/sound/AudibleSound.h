#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace NuvUtils::Sound {

class SoundClip;
class SoundLayer;
class AudibleSound;

// Listener of a finished sound: takes the audible.
using AudibleSoundDelegate = std::function<void(const std::shared_ptr<AudibleSound>& sound)>;

// One playing (or playable) instance of a SoundClip: an audio source on a scene object, made
// on the first play and kept for re-use, and a completion wait that reports the end of a
// non-looping sound. Audibles are shared (the manager's lists, callers, running waits).
class AudibleSound : public std::enable_shared_from_this<AudibleSound> {
    struct Key {};

  public:
    // Makes an audible of `sound` on `target` and starts playing it. When that fails (no clip,
    // no layer, no target) the warning "Sound contruction failed!" is logged and the audible
    // never plays.
    static std::shared_ptr<AudibleSound> Create(std::shared_ptr<SoundClip> sound,
                                                engine::Ref<engine::GameObject> target);
    AudibleSound(Key, std::shared_ptr<SoundClip> sound, engine::Ref<engine::GameObject> target);
    ~AudibleSound();
    AudibleSound(const AudibleSound&) = delete;
    AudibleSound& operator=(const AudibleSound&) = delete;

    // Raised when a non-looping sound has played to its end.
    engine::Event<const std::shared_ptr<AudibleSound>&> SoundComplete;
    // The running completion wait, or none.
    engine::Coroutine dispatcher;
    // Made on the first play, destroyed by the manager's clean-up.
    engine::Ref<engine::AudioSource> source;
    // The object that carries the source.
    engine::Ref<engine::GameObject> targetObject;
    // The target's processor, which runs the completion wait; none after a failed construction.
    engine::Ref<SoundManagerEventProccessor> proccessor;

    const std::shared_ptr<SoundClip>& Sound() const { return _sound; }
    bool UpdateVolumeFromLayer() const { return _updateVolumeFromLayer; }
    // True listens to the sound's layer's volume again; false stops listening.
    void UpdateVolumeFromLayer(bool value);

    // The source is playing and not paused.
    bool isPlaying() const;
    float Length() const;
    std::string Name() const;
    // The source's loop flag (false without a source); setting needs a source.
    bool loop() const;
    void loop(bool value);
    // The source's volume.
    float ActualVolume() const;
    void ActualVolume(float value);
    // The source's play position in seconds. Setting clamps to the clip's length and restarts
    // a running completion wait for the time that remains.
    float Position() const;
    void Position(float value);

    // Plays from the source's position (the start, for a new or stopped source) and starts the
    // completion wait. A play the platform refuses (an inactive object) leaves the sound out of
    // the playing list, without a completion.
    void Play();
    // Pauses the source and ends the completion wait; `removeFromPlaying` also takes the
    // sound out of the manager's playing list.
    void Pause(bool removeFromPlaying);
    // Ends the completion wait, leaves the playing list and stops the source (which is kept).
    void Stop();
    // Destroys the source; the next play makes a new one.
    void CleanUp();
    // The layer's volume listener.
    void HandleVolumeChangedEvent(float newVolume);

  private:
    void construct();
    void makeSource();
    void subscribe();
    void unsubscribe();
    void startDispatcher();
    void stopDispatcher();
    void leavePlayingList();
    static engine::Routine completionWait(std::shared_ptr<AudibleSound> sound, float seconds);

    std::shared_ptr<SoundClip> _sound;
    bool _updateVolumeFromLayer = true;
    std::weak_ptr<SoundLayer> listenedLayer_;
    engine::ListenerToken listenToken_ = 0;
};

}  // namespace NuvUtils::Sound
