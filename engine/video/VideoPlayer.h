#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoFrame.h"

namespace engine {

class AudioStream;
class Texture2D;
class VideoDecoder;

// Where the path given to a video player starts from.
enum class VideoPathKind {
    AbsolutePath,               // the path as given
    RelativeToStreamingAssets,  // below Application::streamingAssetsPath()
    RelativeToData,             // below Application::dataPath()
    RelativeToWorkingFolder,    // below the process's working folder
};

// What a video player reports to its listeners.
enum class VideoEvent {
    Ready,            // opened, the first picture is decoded: Play shows it at once
    FirstFrameReady,  // playback has shown the video's first picture
    Finished,         // playback reached the end
    Error,            // the video cannot be opened or decoded (see the error code)
};

const char* VideoEventName(VideoEvent event);

// The platform back-ends a player can be asked to use. This build decodes with FFmpeg on every
// platform; the choice is kept so that settings screens can show and store it, and the two
// phone back-ends differ in decoding: MediaPlayer decodes pictures on one thread, the others
// on as many as FFmpeg finds useful (so a retry after a failure on one can take the other).
enum class VideoBackend { Default, ExoPlayer, MediaPlayer, DirectShow, MediaFoundation };

// Plays a video file on a scene object. FFmpeg decodes on a worker thread into a short queue;
// every frame the player shows the newest picture whose time has come (`currentFrame`) and
// hands the sound track to the audio layer. Playback time advances with the engine's unscaled
// frame time. On the manual clock (headless runs and tests) the player waits, a bounded time,
// for the decoder whenever the clock needs a picture not decoded yet, so events and pictures
// come at the same frames on any machine.
//
// Events come from the frame step, in the order ready, first frame, finished; a failure gives
// one error on the log console naming the path and the decoder's reason, and the error event.
class VideoPlayer : public Component {
  public:
    VideoPlayer();
    // Copies the settings; the copy has nothing open.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    // What a scene's player opens when it is switched on (nothing while `path` is empty).
    VideoPathKind pathKind = VideoPathKind::RelativeToStreamingAssets;
    std::string path;
    // Play as soon as the video is prepared.
    bool autoPlay = true;

    // Opens a video (closing the current one) and prepares it; with `play` it starts once
    // ready. Failures are reported through the error event at the next frame.
    void OpenVideo(VideoPathKind kind, const std::string& file, bool play = true);
    // Closes the video and forgets its pictures.
    void CloseVideo();
    // Opens `path` (as `pathKind`) without playing when nothing is open.
    void Prepare();
    // Starts or continues playback; while preparing it starts once ready; after the end it
    // starts over. A playing video is left alone.
    void Play();
    void Pause();
    // Stops playback and goes back to the start (the video stays open).
    void Stop();
    // Moves to `seconds` (clamped to the length); the picture of that time is shown next.
    void Seek(double seconds);

    // Playback time in seconds.
    double time() const { return clock_; }
    // Length from the container in seconds; 0 until ready.
    double length() const { return length_; }
    // Picture size; 0 until ready.
    int width() const { return width_; }
    int height() const { return height_; }
    // Volume of the sound track, 0 to 1 (clamped).
    float volume() const { return volume_; }
    void volume(float value);

    bool isOpen() const { return state_ != State::Closed && state_ != State::Failed; }
    bool isPrepared() const;
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isFinished() const { return state_ == State::Finished; }
    // Full path of the open (or last failed) video.
    const std::string& mediaPath() const { return mediaPath_; }

    // The picture shown now, or null before the first one.
    const VideoFrame* currentFrame() const;
    // Pictures shown since the video was opened: changes whenever `currentFrame` does.
    uint64_t frameCount() const { return frameCount_; }

    // Texture the pictures are copied into, at its own size (the decoder scales to it). When
    // none is set the player makes one at the video's size once it is ready.
    const std::shared_ptr<Texture2D>& targetTexture() const { return targetTexture_; }
    void targetTexture(std::shared_ptr<Texture2D> texture);
    // The texture that shows the video (the target, or the player's own); null until ready
    // when no target is set. Sprites made from it show the current picture.
    const std::shared_ptr<Texture2D>& texture() const;

    // The sound track on its way to the audio device (null without one): what it will play
    // next, for measuring picture and sound together.
    const std::shared_ptr<AudioStream>& soundStream() const { return sound_; }

    VideoErrorCode lastError() const { return lastError_; }
    const std::string& lastErrorMessage() const { return lastErrorMessage_; }

    // Takes effect with the next video opened.
    VideoBackend backend() const { return backend_; }
    void backend(VideoBackend value) { backend_ = value; }
    bool hardwareDecoding() const { return hardwareDecoding_; }
    void hardwareDecoding(bool value) { hardwareDecoding_ = value; }

    // Every event of the player, with the error code (None except for Error).
    Event<VideoPlayer&, VideoEvent, VideoErrorCode> stateChanged;

    // One frame of playback; the module's frame hook calls it for every live player.
    void advanceFrame();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    enum class State { Closed, Preparing, Prepared, Playing, Paused, Finished, Failed };

    void enroll();
    void startPlayback();
    // Returns false when the player was destroyed by a listener.
    bool raise(VideoEvent event, VideoErrorCode code = VideoErrorCode::None);
    void fail(VideoErrorCode code, const std::string& reason);
    void finishPreparing();
    // Shows due pictures; false when the player failed meanwhile.
    bool present(bool anyTime);
    void upload();
    void feedSound();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<AudioStream> sound_;
    std::unique_ptr<VideoFrame> current_;
    std::shared_ptr<Texture2D> targetTexture_;
    std::shared_ptr<Texture2D> ownTexture_;
    uint64_t uploaded_ = 0;  // frameCount_ of the picture in the texture
    State state_ = State::Closed;
    std::string mediaPath_;
    double clock_ = 0;
    double length_ = 0;
    int width_ = 0, height_ = 0;
    float volume_ = 1;
    uint64_t frameCount_ = 0;
    int playingSinceFrame_ = 0;
    bool playRequested_ = false;
    bool hasPendingSeek_ = false;
    double pendingSeek_ = 0;
    bool needFrame_ = false;  // show the next picture whatever its time (after a seek)
    bool firstFrameRaised_ = false;
    bool resumeOnEnable_ = false;
    VideoErrorCode lastError_ = VideoErrorCode::None;
    std::string lastErrorMessage_;
    VideoBackend backend_ = VideoBackend::Default;
    bool hardwareDecoding_ = false;
};

}  // namespace engine
