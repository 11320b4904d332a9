#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace NuvUtils::Sound {

class SoundPlaylist;

// Listener of a playlist's jumps and of its end.
using PlaylistDelegate = std::function<void(SoundPlaylist& playlist)>;

// Plays registered sounds one after another on one object, moving on when each reports its
// end. It can jump to an entry, stop, and pause at once or at the end of the current sound.
class SoundPlaylist {
  public:
    // Stores the entries and takes the target's processor (adding one); nothing plays yet.
    SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                  engine::Ref<engine::GameObject> target);
    ~SoundPlaylist();
    SoundPlaylist(const SoundPlaylist&) = delete;
    SoundPlaylist& operator=(const SoundPlaylist&) = delete;

    // Raised once when the last entry has finished.
    engine::Event<SoundPlaylist&> PlaylistComplete;
    // Raised after the playlist moved to another entry.
    engine::Event<SoundPlaylist&> PlaylistJump;
    // The processor on the target object; the entries play on its object.
    engine::Ref<SoundManagerEventProccessor> proccessor;
    // The entries, in playing order.
    std::vector<std::shared_ptr<SoundClip>> sounds;

    // Whether the playlist moves on when the current sound finishes.
    bool isPlaying() const { return _isPlaying; }
    int currentSoundIndex() const { return _currentSoundIndex; }
    void currentSoundIndex(int index) { _currentSoundIndex = index; }
    // Sum of the entries' clip lengths in seconds.
    float totalLength() const;

    // Starts from the first entry.
    void Play();
    // Plays the entry at currentSoundIndex (std::out_of_range when there is none).
    void PlayNext();
    // Jumps to an entry; an index outside the entries is std::out_of_range.
    void stopAndGoto(int soundIndexInPlaylist);
    // Stops the current sound, still attached to it.
    void StopCurrent();
    // Stops the playlist and lets go of the current sound.
    void Stop();
    // Pauses the current sound (when asked) and stops moving on.
    void PausePlaylist(bool pauseCurrent);
    // Moves on again; `unPauseCurrentSound` plays the current sound again.
    void UnPausePlayList(bool unPauseCurrentSound);
    // Listener of the current sound's end.
    void currentSoundDone(const std::shared_ptr<AudibleSound>& sound);

  private:
    void attach(std::shared_ptr<AudibleSound> sound);
    void detach();
    void checkIndex(int index) const;

    bool _isPlaying = false;
    std::shared_ptr<AudibleSound> _currentSound;
    int _currentSoundIndex = 0;
    engine::ListenerToken doneToken_ = 0;
};

}  // namespace NuvUtils::Sound
