/*
 * Chains sounds by listening to the completion event of the one playing now. Play and stopAndGoto
 * set the index and hand over to PlayNext, which asks the sound manager for an audible and
 * attaches to it; currentSoundDone then advances the index and calls PlayNext again. The
 * _isPlaying flag decides whether a completion moves the list on, so it must be set or cleared
 * before a sound is started or stopped.
 */
#include "src/sound/SoundPlaylist.h"

#include <stdexcept>
#include <string>

#include "src/sound/SoundManager.h"

namespace NuvUtils::Sound {

// Reuses a processor already on the target, so playlists sharing an object share one. A null
// target leaves proccessor empty.
SoundPlaylist::SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                             engine::Ref<engine::GameObject> target)
    : sounds(std::move(sounds)) {
    if (engine::GameObject* object = target.get()) {
        auto* processor = object->GetComponent<SoundManagerEventProccessor>();
        proccessor = processor ? processor : &object->AddComponent<SoundManagerEventProccessor>();
    }
}

// The current sound may outlive the playlist; its listener points here.
SoundPlaylist::~SoundPlaylist() {
    detach();
}

float SoundPlaylist::totalLength() const {
    float total = 0;
    // Null entries count as zero seconds.
    for (const auto& sound : sounds) {
        total += sound ? sound->Length() : 0.0f;
    }
    return total;
}

void SoundPlaylist::Play() {
    // Throws on an empty playlist before any state changes.
    checkIndex(0);
    _currentSoundIndex = 0;
    _isPlaying = true;
    PlayNext();
}

void SoundPlaylist::checkIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(sounds.size())) {
        // The size is cast before subtracting, so an empty list reports -1 and not a huge unsigned
        // number.
        throw std::out_of_range("Index " + std::to_string(index) +
                                " is out of range. Max index is: " +
                                std::to_string(static_cast<int>(sounds.size()) - 1));
    }
}

void SoundPlaylist::PlayNext() {
    // The index setter does not validate, so the check happens here.
    checkIndex(_currentSoundIndex);
    _isPlaying = true;
    engine::Ref<engine::GameObject> target;
    if (SoundManagerEventProccessor* processor = proccessor.get()) {
        target = &processor->gameObject();
    }
    attach(SoundManager::getInstance()->Play(sounds[static_cast<size_t>(_currentSoundIndex)],
                                             target, false));
}

// Only the current sound reports to the playlist: an earlier entry's audible that someone
// plays again later must not move the playlist on.
void SoundPlaylist::attach(std::shared_ptr<AudibleSound> sound) {
    detach();
    _currentSound = std::move(sound);
    if (_currentSound) {
        doneToken_ = _currentSound->SoundComplete.add(
            [this](const std::shared_ptr<AudibleSound>& done) { currentSoundDone(done); });
    }
}

void SoundPlaylist::detach() {
    if (_currentSound && doneToken_ != 0) {
        _currentSound->SoundComplete.remove(doneToken_);
    }
    doneToken_ = 0;
}

void SoundPlaylist::currentSoundDone(const std::shared_ptr<AudibleSound>&) {
    if (!_isPlaying) {
        return;
    }
    // With three entries, index 1 advances to 2; at index 2 the test 3 < 3 fails and the list
    // completes.
    if (_currentSoundIndex + 1 < static_cast<int>(sounds.size())) {
        ++_currentSoundIndex;
        PlayNext();
        PlaylistJump.invoke(*this);
        return;
    }
    // Cleared before the event, so a listener may call Play to loop without having the flag
    // overwritten.
    _isPlaying = false;
    PlaylistComplete.invoke(*this);
}

void SoundPlaylist::stopAndGoto(int soundIndexInPlaylist) {
    checkIndex(soundIndexInPlaylist);
    // StopCurrent clears _isPlaying, so a completion raised by the stop cannot advance the index;
    // PlayNext sets the flag again.
    StopCurrent();
    _currentSoundIndex = soundIndexInPlaylist;
    PlayNext();
    PlaylistJump.invoke(*this);
}

void SoundPlaylist::StopCurrent() {
    _isPlaying = false;
    if (_currentSound) {
        _currentSound->Stop();
    }
}

void SoundPlaylist::Stop() {
    _isPlaying = false;
    if (_currentSound) {
        // Detached first, so stopping the sound cannot call back into this playlist.
        detach();
        _currentSound->Stop();
    }
}

void SoundPlaylist::PausePlaylist(bool pauseCurrent) {
    if (pauseCurrent && _currentSound) {
        _currentSound->Pause(false);
    }
    // If the current sound was left running, it plays to its end and currentSoundDone then returns
    // without advancing.
    _isPlaying = false;
}

void SoundPlaylist::UnPausePlayList(bool unPauseCurrentSound) {
    _isPlaying = true;
    if (unPauseCurrentSound && _currentSound) {
        _currentSound->Play();
    }
}

}  // namespace NuvUtils::Sound
