/*
 * Keeps the queue as one flat vector of left/right pairs, with head_ marking the first value not
 * yet played. New samples go on the end; render mixes from head_ and advance only counts frames
 * off, and both finish in consume, which moves head_ and trims the vector. Each public method
 * takes mutex_, so producer and device see only whole updates.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace engine {

void AudioStream::push(const float* samples, size_t frames) {
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), samples, samples + 2 * frames);
}

void AudioStream::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    head_ = 0;
    owedFrames_ = 0;
}

size_t AudioStream::bufferedFrames() const {
    std::lock_guard lock(mutex_);
    return (samples_.size() - head_) / 2;
}

float AudioStream::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

void AudioStream::volume(float value) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

bool AudioStream::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void AudioStream::paused(bool value) {
    std::lock_guard lock(mutex_);
    paused_ = value;
}

void AudioStream::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    samples_.clear();
    head_ = 0;
}

bool AudioStream::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

// Caller holds mutex_, which is not recursive, so locking again here would deadlock. `frames` must
// not exceed the queued count.
void AudioStream::consume(size_t frames) {
    head_ += 2 * frames;
    // Keep the buffer from growing: move the unplayed tail to the front once most is played.
    if (head_ >= samples_.size()) {
        samples_.clear();
        head_ = 0;
    } else if (head_ > 65536 && head_ * 2 > samples_.size()) {
        // Waiting until over half is played limits the copying: with head_ at 70000, a vector of
        // 130000 values is trimmed now, one of 200000 only after head_ passes 100000.
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

size_t AudioStream::peek(float* out, size_t frames) const {
    std::lock_guard lock(mutex_);
    size_t n = std::min((samples_.size() - head_) / 2, frames);
    const float* in = samples_.data() + head_;
    for (size_t i = 0; i < 2 * n; ++i) {
        out[i] = in[i] * volume_;
    }
    return n;
}

void AudioStream::render(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (paused_ || closed_) {
        return;
    }
    size_t available = (samples_.size() - head_) / 2;
    size_t n = std::min(available, static_cast<size_t>(frames));
    const float* in = samples_.data() + head_;
    for (size_t i = 0; i < 2 * n; ++i) {
        out[i] += in[i] * volume_;
    }
    consume(n);
}

void AudioStream::advance(double seconds, int rate) {
    std::lock_guard lock(mutex_);
    if (paused_ || closed_) {
        return;
    }
    // The fraction carries over between calls so rounding never adds up: 0.01001 s at 48000 owes
    // 480.48 frames, so 480 go now and 0.48 stays owed.
    owedFrames_ += seconds * rate;
    auto whole = static_cast<size_t>(owedFrames_);
    owedFrames_ -= static_cast<double>(whole);
    size_t available = (samples_.size() - head_) / 2;
    consume(std::min(whole, available));
}

}  // namespace engine
