/*
 * Controls playback by changing a voice shared with the mixer, which reads it on the mixing side.
 * Each access to the voice's state holds the voice's mutex. Play hands the voice to the mixer;
 * stopping only clears flags, and the mixer lets the voice go on its next pass. The clip and group
 * are kept both here and in the voice, and their setters must change both together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <mutex>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Debug.h"

namespace engine {

AudioSource::AudioSource() : voice_(std::make_shared<AudioVoice>()) {}

// The copy gets its own voice, so the two play independently. Clip, group, volume and loop carry
// over, but playing state and position don't.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      voice_(std::make_shared<AudioVoice>()),
      clip_(other.clip_),
      group_(other.group_) {
    // Only the other voice needs locking, since no one else has seen the new one yet.
    std::lock_guard from(other.voice_->mutex);
    voice_->clip = clip_;
    voice_->group = group_;
    voice_->volume = other.voice_->volume;
    voice_->loop = other.voice_->loop;
}

// A source destroyed without OnDestroy (a reset) must still fall silent: the mixer may hold
// the voice a little longer.
AudioSource::~AudioSource() {
    std::lock_guard lock(voice_->mutex);
    voice_->playing = false;
}

// Stops and rewinds even when given the same clip, because the old position may lie beyond the end
// of a new one.
void AudioSource::clip(std::shared_ptr<AudioClip> value) {
    std::lock_guard lock(voice_->mutex);
    clip_ = std::move(value);
    voice_->clip = clip_;
    voice_->playing = false;
    voice_->paused = false;
    voice_->cursor = 0;
}

float AudioSource::volume() const {
    std::lock_guard lock(voice_->mutex);
    return voice_->volume;
}

void AudioSource::volume(float value) {
    std::lock_guard lock(voice_->mutex);
    voice_->volume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioSource::loop() const {
    std::lock_guard lock(voice_->mutex);
    return voice_->loop;
}

void AudioSource::loop(bool value) {
    std::lock_guard lock(voice_->mutex);
    voice_->loop = value;
}

float AudioSource::time() const {
    std::lock_guard lock(voice_->mutex);
    if (!clip_) {
        return 0;
    }
    // The cursor counts frames of the clip: 22050 in a 44100 Hz clip is 0.5 seconds.
    return static_cast<float>(voice_->cursor / clip_->frequency());
}

void AudioSource::time(float seconds) {
    std::lock_guard lock(voice_->mutex);
    if (!clip_) {
        return;
    }
    // Positions outside the clip are pulled to its ends, so 5 seconds in a 3-second clip becomes
    // 3.
    double clamped = std::clamp(static_cast<double>(seconds), 0.0,
                                static_cast<double>(clip_->samples()) / clip_->frequency());
    voice_->cursor = clamped * clip_->frequency();
}

void AudioSource::outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    std::lock_guard lock(voice_->mutex);
    group_ = std::move(group);
    voice_->group = group_;
}

// Leaves the cursor alone: a paused source carries on where it was, and one already playing
// doesn't restart.
void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source", this);
        return;
    }
    {
        // The scope ends before the mixer is called, because the mixer locks itself first and
        // voices second. Holding this lock across add could deadlock with a running mix.
        std::lock_guard lock(voice_->mutex);
        voice_->playing = true;
        voice_->paused = false;
    }
    AudioSystem::get().mixer().add(voice_);
}

void AudioSource::Pause() {
    std::lock_guard lock(voice_->mutex);
    if (voice_->playing) {
        // The playing flag stays set during a pause, which is how isPaused tells a paused source
        // from a stopped one.
        voice_->paused = true;
    }
}

void AudioSource::UnPause() {
    std::lock_guard lock(voice_->mutex);
    voice_->paused = false;
}

void AudioSource::Stop() {
    std::lock_guard lock(voice_->mutex);
    voice_->playing = false;
    voice_->paused = false;
    voice_->cursor = 0;
}

bool AudioSource::isPlaying() const {
    std::lock_guard lock(voice_->mutex);
    return voice_->playing && !voice_->paused;
}

bool AudioSource::isPaused() const {
    std::lock_guard lock(voice_->mutex);
    return voice_->playing && voice_->paused;
}

// Runs on every enable, not just the first. As OnDisable rewinds, the sound then starts from the
// beginning.
void AudioSource::OnEnable() {
    if (playOnAwake && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
