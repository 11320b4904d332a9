#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Sound produced while it plays (a video's sound track): a queue of interleaved stereo
// frames at the mixer's rate that the device drains in real time, or that the silent device
// drops as the clock moves. Shared by its producer (main thread) and the device thread.
class AudioStream {
  public:
    // Appends `frames` stereo frames (2 * frames values).
    void push(const float* samples, size_t frames);
    // Forgets everything queued (a seek).
    void clear();
    // Frames queued and not yet played.
    size_t bufferedFrames() const;
    // Copies up to `frames` of the frames to be played next into `out` (2 * frames values, at
    // the stream's volume) without playing them; returns how many were copied.
    size_t peek(float* out, size_t frames) const;

    // Linear gain from 0 to 1.
    float volume() const;
    void volume(float value);
    // A paused stream keeps its queue and is neither played nor dropped.
    bool paused() const;
    void paused(bool value);
    // Tells the mixer to let go of the stream.
    void close();
    bool closed() const;

    // Device side: adds up to `frames` queued frames into `out` (silence after the queue runs
    // dry) and removes them.
    void render(float* out, int frames);
    // Silent device: drops the frames that `seconds` of playback at `rate` would have used.
    void advance(double seconds, int rate);

  private:
    void consume(size_t frames);

    mutable std::mutex mutex_;
    std::vector<float> samples_;
    size_t head_ = 0;        // index of the first unplayed value
    double owedFrames_ = 0;  // fractional frames the silent device has yet to drop
    float volume_ = 1;
    bool paused_ = false;
    bool closed_ = false;
};

}  // namespace engine
