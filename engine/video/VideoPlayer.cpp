/*
 * Plays videos as a state machine that one shared frame hook steps once a frame. Public calls such
 * as OpenVideo, Play and Seek change the state and instruct the decoder; advanceFrame later
 * notices that the file is open, moves the clock, takes the due pictures, copies the newest into
 * the texture and passes sound on. Picture and sound both follow clock_. Listeners run in the
 * middle of a step and may close or destroy the player, so the step checks what is left after
 * raising an event. decoder_ is set in every state except Closed and Failed.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

// How long the manual clock waits for the decoder before giving up on a video.
constexpr std::chrono::milliseconds kDecoderWait{10000};
// Frame times and the clock are compared with this slack (float clocks drift by ulps).
constexpr double kTimeSlack = 1e-4;
// Sound is handed to the audio layer this far ahead of the clock, so the device never runs dry.
constexpr double kSoundLead = 0.1;

// The players that are live in this run; one frame hook steps them all.
struct LivePlayers {
    std::vector<Ref<VideoPlayer>> players;
    LivePlayers() {
        // The hook captures nothing and looks the slot up on each run, so it does nothing once the
        // slot is gone.
        FrameHooks::add(FramePhase::BeginFrame, HookOrder::Video, [] {
            if (!StaticSlot<LivePlayers>::exists()) {
                return;
            }
            // A copy: listeners may open, close or destroy players meanwhile.
            std::vector<Ref<VideoPlayer>> now = StaticSlot<LivePlayers>::get().players;
            for (auto& ref : now) {
                // A reference is null here when a listener of an earlier player destroyed this
                // one. Disabled players are not stepped, so their clock and their preparation
                // stand still.
                if (VideoPlayer* player = ref.get(); player && player->isActiveAndEnabled()) {
                    player->advanceFrame();
                }
            }
            // Dead entries are removed only after the loop, and the slot is looked up again
            // because listeners have run since the first check.
            if (StaticSlot<LivePlayers>::exists()) {
                std::erase_if(StaticSlot<LivePlayers>::get().players,
                              [](const Ref<VideoPlayer>& r) { return !r; });
            }
        });
    }
};

// Joining follows std::filesystem rules: when `file` is itself absolute, it replaces the base
// folder instead of being appended to it.
std::string resolve(VideoPathKind kind, const std::string& file) {
    namespace fs = std::filesystem;
    switch (kind) {
        case VideoPathKind::AbsolutePath:
            return file;
        case VideoPathKind::RelativeToStreamingAssets:
            return (fs::path(Application::streamingAssetsPath()) / file).string();
        case VideoPathKind::RelativeToData:
            return (fs::path(Application::dataPath()) / file).string();
        case VideoPathKind::RelativeToWorkingFolder: {
            std::error_code ec;
            // When the working folder cannot be read, current_path gives an empty path and the
            // result is just `file`.
            return (fs::current_path(ec) / file).string();
        }
    }
    return file;
}

}  // namespace

const char* VideoEventName(VideoEvent event) {
    switch (event) {
        case VideoEvent::Ready:
            return "Ready";
        case VideoEvent::FirstFrameReady:
            return "FirstFrameReady";
        case VideoEvent::Finished:
            return "Finished";
        case VideoEvent::Error:
            return "Error";
    }
    return "Unknown";
}

VideoPlayer::VideoPlayer() = default;

// Decoder, sound, own texture, clock, last error and listeners start at their defaults. The target
// texture is shared, not duplicated, so both players would draw into the same one.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      pathKind(other.pathKind),
      path(other.path),
      autoPlay(other.autoPlay),
      targetTexture_(other.targetTexture_),
      volume_(other.volume_),
      backend_(other.backend_),
      hardwareDecoding_(other.hardwareDecoding_) {}

// Only owned resources go here (the decoder's thread, the sound queue): no engine state.
VideoPlayer::~VideoPlayer() {
    decoder_.reset();
    // Others may still hold the shared stream, so it is closed explicitly instead of relying on
    // the release of this pointer.
    if (sound_) {
        sound_->close();
    }
}

// Runs at every OpenVideo, so the search matters: a player listed twice would be stepped twice a
// frame and its clock would run at double speed. Closing does not remove the entry; advanceFrame
// returns early while there is no decoder.
void VideoPlayer::enroll() {
    auto& live = StaticSlot<LivePlayers>::get().players;
    if (std::find(live.begin(), live.end(), Ref<VideoPlayer>(this)) == live.end()) {
        live.emplace_back(this);
    }
}

namespace {
// Playback needs real time, not the fastest decode: one thread decodes the 720p logo about 20
// times faster than it plays (with the RGBA conversion), and every further frame thread holds
// pictures of its own (a run playing the logo peaked at 144 MB with a thread a core on 15
// cores, 4 MB more with two threads than with one).
constexpr int kPlaybackThreads = 1;
}  // namespace

void VideoPlayer::OpenVideo(VideoPathKind kind, const std::string& file, bool play) {
    // Must come first: it clears playRequested_ and the counters that the new video sets or relies
    // on.
    CloseVideo();
    mediaPath_ = resolve(kind, file);
    lastError_ = VideoErrorCode::None;
    lastErrorMessage_.clear();
    VideoDecoder::Options options;
    // Sound arrives at the mixer's own rate, which is also the rate feedSound uses to turn sample
    // counts into seconds.
    options.audioRate = AudioSystem::get().mixer().rate();
    options.threads = backend_ == VideoBackend::MediaPlayer ? 1 : kPlaybackThreads;
    if (targetTexture_) {
        options.outputWidth = targetTexture_->width();
        options.outputHeight = targetTexture_->height();
    }
    // The file is opened on the worker, so a bad path shows up only when advanceFrame looks at the
    // decoder's status.
    decoder_ = std::make_unique<VideoDecoder>(mediaPath_, options);
    state_ = State::Preparing;
    playRequested_ = play;
    enroll();
}

// Resets what belongs to one video. The target texture, volume, media path and last error are
// kept.
void VideoPlayer::CloseVideo() {
    decoder_.reset();
    if (sound_) {
        sound_->close();
        sound_.reset();
    }
    current_.reset();
    ownTexture_.reset();
    uploaded_ = 0;
    state_ = State::Closed;
    clock_ = 0;
    length_ = 0;
    width_ = height_ = 0;
    frameCount_ = 0;
    playRequested_ = false;
    hasPendingSeek_ = false;
    needFrame_ = false;
    firstFrameRaised_ = false;
}

// A failed player is opened again; one that is preparing or already open is left as it is.
void VideoPlayer::Prepare() {
    if (state_ == State::Closed || state_ == State::Failed) {
        OpenVideo(pathKind, path, false);
    }
}

bool VideoPlayer::isPrepared() const {
    return state_ == State::Prepared || state_ == State::Playing || state_ == State::Paused ||
           state_ == State::Finished;
}

void VideoPlayer::Play() {
    switch (state_) {
        case State::Closed:
        case State::Failed:
            // Opens the `path` member, which OpenVideo does not change when it is given another
            // file.
            if (!path.empty()) {
                OpenVideo(pathKind, path, true);
            }
            return;
        case State::Preparing:
            playRequested_ = true;
            return;
        case State::Finished:
            // Seek turns Finished into Paused, so startPlayback has to follow it to end in
            // Playing.
            Seek(0);
            startPlayback();
            return;
        case State::Prepared:
        case State::Paused:
            startPlayback();
            return;
        case State::Playing:
            return;
    }
}

void VideoPlayer::startPlayback() {
    state_ = State::Playing;
    // Remembers the starting frame so that its delta is not counted: started in frame 100, the
    // clock stays put in that frame's step and first moves in frame 101.
    playingSinceFrame_ = Time::frameCount();
    if (sound_) {
        sound_->paused(false);
    }
}

void VideoPlayer::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
        if (sound_) {
            sound_->paused(true);
        }
    } else if (state_ == State::Preparing) {
        // Opening continues; only the wish to play once ready is withdrawn.
        playRequested_ = false;
    }
}

void VideoPlayer::Stop() {
    if (state_ == State::Preparing) {
        playRequested_ = false;
        return;
    }
    if (!isPrepared()) {
        return;
    }
    // Seek comes before the state change because it may set Paused. It also leaves needFrame_ set,
    // which makes the next step show the opening picture although nothing plays.
    Seek(0);
    state_ = State::Prepared;
    if (sound_) {
        sound_->paused(true);
    }
}

void VideoPlayer::Seek(double seconds) {
    if (state_ == State::Preparing) {
        // The length is not known yet, so the target is kept unclamped and applied after the Ready
        // event. A later call replaces an earlier one.
        hasPendingSeek_ = true;
        pendingSeek_ = seconds;
        return;
    }
    if (!isPrepared()) {
        return;
    }
    // With a length of 10, seeking to 12 gives 10 and to -3 gives 0. With an unknown length (0)
    // only the lower bound applies.
    double target = std::max(0.0, seconds);
    if (length_ > 0) {
        target = std::min(target, length_);
    }
    decoder_->seek(target);
    if (sound_) {
        // Sound already queued belongs to the old position and would otherwise play on after the
        // jump.
        sound_->clear();
    }
    clock_ = target;
    needFrame_ = true;
    // Finished players are not given new pictures by advanceFrame, while paused ones are, so the
    // sought picture can appear.
    if (state_ == State::Finished) {
        state_ = State::Paused;
    }
}

void VideoPlayer::volume(float value) {
    // The value is kept even without a stream; finishPreparing applies it to the one it creates.
    volume_ = std::clamp(value, 0.0f, 1.0f);
    if (sound_) {
        sound_->volume(volume_);
    }
}

const VideoFrame* VideoPlayer::currentFrame() const {
    return current_.get();
}

void VideoPlayer::targetTexture(std::shared_ptr<Texture2D> texture) {
    targetTexture_ = std::move(texture);
    if (decoder_) {
        decoder_->outputSize(targetTexture_ ? targetTexture_->width() : 0,
                             targetTexture_ ? targetTexture_->height() : 0);
    }
    // Marks the texture as out of date, so a paused video also appears in the new target at once.
    // Before the first picture there is nothing to copy and upload returns.
    uploaded_ = 0;
    upload();
}

const std::shared_ptr<Texture2D>& VideoPlayer::texture() const {
    return targetTexture_ ? targetTexture_ : ownTexture_;
}

// Copies the current picture into the texture; pictures decoded before a change of the
// target's size are scaled on the way (nearest pixel) until the decoder's new size arrives.
void VideoPlayer::upload() {
    const std::shared_ptr<Texture2D>& texture = this->texture();
    // Equal counters mean the texture already holds this picture, so frames without a new one cost
    // no copy.
    if (!current_ || !texture || uploaded_ == frameCount_) {
        return;
    }
    uploaded_ = frameCount_;
    const int w = texture->width();
    const int h = texture->height();
    auto* out = reinterpret_cast<uint8_t*>(texture->data());
    const uint8_t* in = current_->rgba.data();
    if (current_->width == w && current_->height == h) {
        std::copy(in, in + static_cast<size_t>(w) * static_cast<size_t>(h) * 4, out);
    } else if (current_->width > 0 && current_->height > 0) {
        for (int y = 0; y < h; ++y) {
            // Integer division picks the source row: for a 1080-row picture in a 720-row texture,
            // row 100 reads row 100 * 1080 / 720 = 150. Columns work the same way.
            const uint8_t* row = in + static_cast<size_t>(y * current_->height / h) *
                                          static_cast<size_t>(current_->width) * 4;
            for (int x = 0; x < w; ++x) {
                const uint8_t* px = row + static_cast<size_t>(x * current_->width / w) * 4;
                std::copy(px, px + 4, out + (static_cast<size_t>(y) * w + x) * 4);
            }
        }
    }
    texture->Apply();
}

bool VideoPlayer::raise(VideoEvent event, VideoErrorCode code) {
    // Lives on the stack, so it can still be tested after a listener has destroyed the player; no
    // member may be read after the event in that case.
    Ref<VideoPlayer> self(this);
    stateChanged.raise(*this, event, code);
    return static_cast<bool>(self);
}

// Callers must return without using the decoder, or any member, afterwards: the decoder is gone
// and the error listeners may have destroyed the player. `reason` must not refer to storage inside
// the decoder, which is released before it is read. The last picture and its texture stay.
void VideoPlayer::fail(VideoErrorCode code, const std::string& reason) {
    decoder_.reset();
    if (sound_) {
        sound_->close();
        sound_.reset();
    }
    state_ = State::Failed;
    playRequested_ = false;
    lastError_ = code;
    lastErrorMessage_ = reason;
    Debug::LogError(
        "Cannot play video " + mediaPath_ + ": " + reason + " (" + VideoErrorCodeName(code) + ")",
        this);
    raise(VideoEvent::Error, code);
}

void VideoPlayer::finishPreparing() {
    VideoStreamInfo info = decoder_->info();
    length_ = info.length;
    width_ = info.width;
    height_ = info.height;
    if (!targetTexture_) {
        ownTexture_ = std::make_shared<Texture2D>(width_, height_);
        ownTexture_->name = std::filesystem::path(mediaPath_).stem().string();
    }
    if (info.hasAudio) {
        sound_ = std::make_shared<AudioStream>();
        sound_->volume(volume_);
        // Paused before it joins the mixer, so no sound runs ahead of the picture; startPlayback
        // releases it.
        sound_->paused(true);
        AudioSystem::get().mixer().add(sound_);
    }
    state_ = State::Prepared;
    clock_ = 0;
}

// Each step does as much as it can: a video that becomes ready with play requested also starts and
// shows its first picture in the same call.
void VideoPlayer::advanceFrame() {
    if (!decoder_) {
        return;
    }
    const bool manual = Time::manualClock();
    if (state_ == State::Preparing) {
        // On the manual clock this blocks until the file opens or the wait runs out; otherwise the
        // step just looks again next frame.
        if (manual && !decoder_->waitUntilOpened(kDecoderWait)) {
            fail(VideoErrorCode::Timeout, "the file did not open in time");
            return;
        }
        if (decoder_->status() == VideoDecoder::Status::Opening) {
            return;
        }
        if (decoder_->status() == VideoDecoder::Status::Ready) {
            // Ready means the first picture is there to show.
            if (manual && !decoder_->waitForFrame(kDecoderWait)) {
                fail(VideoErrorCode::Timeout, "the first picture did not come in time");
                return;
            }
            double t = 0;
            // The status is read again because the worker may fail in between; that case falls
            // through to the failure check below.
            if (!decoder_->nextFrameTime(t) && decoder_->status() == VideoDecoder::Status::Ready) {
                return;  // not decoded yet: look again next frame
            }
        }
        if (decoder_->status() == VideoDecoder::Status::Failed) {
            fail(decoder_->errorCode(), decoder_->errorMessage());
            return;
        }
        finishPreparing();
        // Listeners may play, seek, close or destroy the player.
        if (!raise(VideoEvent::Ready) || !decoder_ || !isPrepared()) {
            return;
        }
        // Applied before playback starts, so the first picture shown is already the one sought.
        if (hasPendingSeek_) {
            hasPendingSeek_ = false;
            Seek(pendingSeek_);
        }
        if (playRequested_) {
            playRequested_ = false;
            if (state_ == State::Prepared) {
                startPlayback();
            }
        }
    }
    if (state_ == State::Playing) {
        if (Time::frameCount() > playingSinceFrame_) {
            clock_ += Time::unscaledDeltaTime();
        }
        // False means fail has run and its listeners too, so nothing more may be touched.
        if (!present(false)) {
            return;
        }
        upload();
        if (!firstFrameRaised_ && frameCount_ > 0) {
            firstFrameRaised_ = true;
            if (!raise(VideoEvent::FirstFrameReady) || !decoder_) {
                return;
            }
        }
        feedSound();
        // The state is tested again because a listener may have paused or reopened. Taking the
        // last picture is not the end: with a length of 10 and a last picture at 9.96, that
        // picture stays until the clock reaches 10. With no known length, playback ends as soon as
        // it is taken.
        if (state_ == State::Playing && decoder_->finished() &&
            (length_ <= 0 || clock_ + kTimeSlack >= length_)) {
            state_ = State::Finished;
            raise(VideoEvent::Finished);
        }
    } else if (needFrame_ && (state_ == State::Paused || state_ == State::Prepared)) {
        if (present(true)) {
            upload();
        }
    }
}

// Takes pictures until the next one is not due, so only the newest stays while each one counts in
// frameCount_. With the clock at 0.10 and pictures at 0.04, 0.08 and 0.12, it takes two and keeps
// 0.08. With `anyTime` it stops after the one picture a seek asked for.
bool VideoPlayer::present(bool anyTime) {
    const bool manual = Time::manualClock();
    while (true) {
        double t = 0;
        bool queued = decoder_->nextFrameTime(t);
        if (!queued && manual && !decoder_->finished()) {
            if (!decoder_->waitForFrame(kDecoderWait)) {
                fail(VideoErrorCode::Timeout, "a picture did not come in time");
                return false;
            }
            // The wait also ends when the video ends or decoding fails, so the queue has to be
            // asked again.
            queued = decoder_->nextFrameTime(t);
        }
        // Pictures decoded before a failure are still shown; the error is reported once the queue
        // is empty.
        if (decoder_->status() == VideoDecoder::Status::Failed && !queued) {
            fail(decoder_->errorCode(), decoder_->errorMessage());
            return false;
        }
        // An empty queue is no failure here: the current picture simply stays until the decoder
        // catches up.
        if (!queued || (!(anyTime || needFrame_) && t > clock_ + kTimeSlack)) {
            return true;
        }
        if (!current_) {
            current_ = std::make_unique<VideoFrame>();
        }
        // Refills the same VideoFrame object, so a pointer from currentFrame sees its contents
        // change with each new picture.
        decoder_->takeFrame(*current_);
        ++frameCount_;
        if (needFrame_) {
            needFrame_ = false;
            if (anyTime) {
                return true;
            }
        }
    }
}

void VideoPlayer::feedSound() {
    if (!sound_) {
        return;
    }
    AudioChunk chunk;
    while (decoder_->takeAudio(chunk, clock_ + kSoundLead)) {
        // Samples are interleaved stereo, so 9600 floats are 4800 frames, or 0.1 seconds at a rate
        // of 48000.
        double seconds =
            static_cast<double>(chunk.samples.size() / 2) / AudioSystem::get().mixer().rate();
        // Sound the clock has already passed (a slow decoder) would only shift the rest.
        if (chunk.time + seconds < clock_) {
            continue;
        }
        sound_->push(chunk.samples.data(), chunk.samples.size() / 2);
    }
}

void VideoPlayer::OnEnable() {
    // Resuming takes precedence over opening. A failed player is not retried here unless it was
    // playing when disabled.
    if (resumeOnEnable_) {
        resumeOnEnable_ = false;
        Play();
    } else if (state_ == State::Closed && !path.empty()) {
        OpenVideo(pathKind, path, autoPlay);
    }
}

void VideoPlayer::OnDisable() {
    if (state_ == State::Playing) {
        // Disabled players are no longer stepped, so the sound stream has to be paused here or it
        // would play on alone.
        Pause();
        resumeOnEnable_ = true;
    }
}

void VideoPlayer::OnDestroy() {
    CloseVideo();
}

}  // namespace engine
