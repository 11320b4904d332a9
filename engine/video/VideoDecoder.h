#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoError.h"
#include "engine/video/VideoFrame.h"

namespace engine {

// What the container says about a video once it is open.
struct VideoStreamInfo {
    int width = 0;
    int height = 0;
    double length = 0;     // seconds; 0 when the container does not say
    double frameRate = 0;  // frames a second; 0 when unknown
    bool hasAudio = false;
};

// A piece of a video's sound track: interleaved stereo float frames at the decoder's audio
// rate, starting at `time` seconds.
struct AudioChunk {
    double time = 0;
    std::vector<float> samples;
};

// Decodes one video file on a worker thread of its own: it opens the file, then keeps a short
// queue of RGBA frames (and of sound) filled ahead of what the caller has taken. All calls
// come from one thread (the player's); the waits are bounded so that a caller never hangs on
// a stuck file.
class VideoDecoder {
  public:
    struct Options {
        size_t frameQueue = 4;    // decoded frames kept ready
        double audioAhead = 1.0;  // seconds of sound kept ready
        int audioRate = 48000;    // rate of the sound handed out
        bool decodeAudio = true;  // false: the sound track is skipped
        int threads = 0;          // decoder threads, 0: as many as FFmpeg finds useful
        int outputWidth = 0;      // size of the frames handed out; 0: the video's own
        int outputHeight = 0;
    };
    enum class Status { Opening, Ready, Failed };

    // Starts the worker, which opens `path` at once.
    VideoDecoder(std::string path, Options options);
    // Stops the worker (interrupting a slow read) and waits for it.
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const;
    // Waits until the file is open or has failed; false when `timeout` passed first.
    bool waitUntilOpened(std::chrono::milliseconds timeout) const;
    // Why the file could not be opened or decoded (status Failed).
    VideoErrorCode errorCode() const;
    std::string errorMessage() const;
    // Valid once the status is Ready.
    VideoStreamInfo info() const;

    // Time of the earliest queued frame; false when none is queued.
    bool nextFrameTime(double& time) const;
    // Moves the earliest queued frame into `frame`; the pixels `frame` held are reused.
    bool takeFrame(VideoFrame& frame);
    // Waits until a frame is queued, the video has ended or decoding failed; false when
    // `timeout` passed first.
    bool waitForFrame(std::chrono::milliseconds timeout) const;
    // True once the file has been read to its end and every frame has been taken.
    bool finished() const;
    // Moves the earliest queued piece of sound into `chunk` when it starts no later than
    // `notAfter` seconds.
    bool takeAudio(AudioChunk& chunk, double notAfter);
    // Drops everything queued and continues from `seconds`: the next frame is the one shown
    // at that time.
    void seek(double seconds);
    // Changes the size of frames decoded from now on (0, 0: the video's own).
    void outputSize(int width, int height);

    // Frames handed to the queue since opening.
    uint64_t framesDecoded() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
