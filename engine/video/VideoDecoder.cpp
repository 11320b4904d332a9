/*
 * Decodes a video file on a worker thread into queues of RGBA pictures and stereo float sound,
 * which the caller takes at its own pace. The worker opens the file and then loops in run: it
 * sleeps until there is room, reads a packet, decodes it and queues the result. A seek empties the
 * queues at once and raises a serial number, and work begun under an older serial is thrown away.
 * One mutex guards the state shared by both sides. Times are in seconds, counted from the video
 * stream's start.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/FFmpegHandles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {
// A file whose packets all fail to decode is reported after this many in a row.
constexpr int kMaxBadPacketsBeforeFirstFrame = 64;
// Buffers kept for reuse beyond the queue itself.
constexpr size_t kSparePixelBuffers = 2;
// Pixels queued ahead at most, whatever queue length was asked for: four 720p RGBA frames
// would hold 15 MB. A decoder several times faster than playback needs only a frame or two
// ahead, so the queue keeps at least two.
constexpr size_t kQueuedPixelBytes = 8u << 20;
constexpr size_t kMinFrameQueue = 2;
}  // namespace

struct VideoDecoder::Impl {
    Impl(std::string p, Options o) : path(std::move(p)), options(o) {
        outputWidth = options.outputWidth;
        outputHeight = options.outputHeight;
    }

    const std::string path;
    const Options options;

    // --- shared between the caller and the worker, under `mutex` ---
    mutable std::mutex mutex;
    // Wakes the worker waiting for room as well as callers waiting for frames, hence notify_all:
    // waking a single thread could pick the wrong side.
    mutable std::condition_variable changed;
    Status status = Status::Opening;
    VideoErrorCode code = VideoErrorCode::None;
    std::string message;
    VideoStreamInfo info;
    std::deque<VideoFrame> frames;
    // Pixel buffers of taken or dropped frames, reused to save an allocation per picture.
    std::vector<std::vector<uint8_t>> spare;
    std::deque<AudioChunk> audio;
    double audioQueued = 0;  // seconds
    bool ended = false;      // read to the end since the last seek
    bool stopping = false;
    bool seekPending = false;
    double seekTarget = 0;
    uint64_t serial = 0;  // bumped by every seek; older work is dropped
    int outputWidth = 0;
    int outputHeight = 0;
    uint64_t decoded = 0;
    std::atomic<bool> abort{false};  // read by FFmpeg's interrupt check
    std::thread worker;

    // --- the worker's own ---
    ffmpeg::FormatContextPtr format;
    ffmpeg::CodecContextPtr video;
    ffmpeg::CodecContextPtr sound;
    ffmpeg::SwsContextPtr scaler;
    ffmpeg::SwrContextPtr resampler;
    ffmpeg::PacketPtr packet;
    ffmpeg::FramePtr frame;
    int videoIndex = -1;
    int soundIndex = -1;
    double startOffset = 0;  // container time of the first picture
    double frameDuration = 1.0 / 25;
    double skipUntil = 0;  // frames and sound ending before this are dropped (seeks)
    double lastFrameTime = -1;
    double nextSoundTime = 0;
    // The serial of the worker's current position. It lags behind `serial` from the moment a seek
    // is requested until run picks it up.
    uint64_t workSerial = 0;
    bool anyFrame = false;
    int badPackets = 0;

    // A nonzero answer makes FFmpeg give up a blocking open or read, so the destructor need not
    // wait for slow input.
    static int interrupted(void* self) { return static_cast<Impl*>(self)->abort.load() ? 1 : 0; }

    void run();
    bool open();
    bool openSound();
    void fail(VideoErrorCode failure, std::string why);
    bool roomForMore() const;
    size_t queueLimit() const;
    // Reads and decodes one packet; false when the worker should stop.
    bool step();
    void drain();
    void send(AVCodecContext& codec, const AVPacket* pkt, bool isVideo);
    void onPicture(AVFrame& picture);
    void onSound(AVFrame& samples);
    void doSeek(double target);
    double secondsOf(int64_t timestamp, int streamIndex) const;
};

void VideoDecoder::Impl::fail(VideoErrorCode failure, std::string why) {
    {
        std::lock_guard lock(mutex);
        status = Status::Failed;
        code = failure;
        message = std::move(why);
        // Failure also counts as the end, so waitForFrame returns and finished can become true.
        // Pictures already queued can still be taken.
        ended = true;
    }
    changed.notify_all();
}

double VideoDecoder::Impl::secondsOf(int64_t timestamp, int streamIndex) const {
    // With a time base of 1/90000 and a startOffset of 1, timestamp 180000 gives 2 - 1 = 1 second.
    // Sound subtracts the same video offset, which keeps both tracks on one clock.
    return static_cast<double>(timestamp) * av_q2d(format->streams[streamIndex]->time_base) -
           startOffset;
}

// Runs on the worker. Every failure is recorded through fail, and the false result ends the
// thread.
bool VideoDecoder::Impl::open() {
    std::string error;
    int result = 0;
    format = ffmpeg::OpenInput(path, error, &result, &Impl::interrupted, this);
    if (!format) {
        fail(result == AVERROR(ENOENT) ? VideoErrorCode::FileNotFound : VideoErrorCode::LoadFailed,
             error);
        return false;
    }
    videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) {
        fail(VideoErrorCode::LoadFailed, "no video stream (" + ffmpeg::ErrorText(videoIndex) + ")");
        return false;
    }
    video = ffmpeg::OpenDecoder(*format, videoIndex, options.threads, error);
    if (!video) {
        fail(VideoErrorCode::LoadFailed, error);
        return false;
    }
    if (video->width <= 0 || video->height <= 0) {
        fail(VideoErrorCode::LoadFailed, "the video stream has no picture size");
        return false;
    }
    AVStream* stream = format->streams[videoIndex];
    // Streams may start above zero; the offset moves that start to time 0. Without a start time it
    // stays 0.
    if (stream->start_time != AV_NOPTS_VALUE) {
        startOffset = static_cast<double>(stream->start_time) * av_q2d(stream->time_base);
    }
    AVRational rate = av_guess_frame_rate(format.get(), stream, nullptr);
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // An unknown rate is reported as 0, while frameDuration keeps its default so that timing still
    // has a step to work with.
    if (fps > 0) {
        frameDuration = 1.0 / fps;
    }
    // Sound is opened before the loop below, which discards every stream but the chosen ones. A
    // sound track that failed has index -1 by then and is discarded with the rest.
    bool hasSound = options.decodeAudio && openSound();
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (static_cast<int>(i) != videoIndex && static_cast<int>(i) != soundIndex) {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    double length = 0;
    // The container's length is preferred and the stream's own is the fallback; 0 means unknown.
    if (format->duration > 0) {
        length = static_cast<double>(format->duration) / AV_TIME_BASE;
    } else if (stream->duration > 0) {
        length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }
    packet = ffmpeg::MakePacket();
    frame = ffmpeg::MakeFrame();
    {
        // Both change under one lock, so whoever sees Ready also sees the complete info.
        std::lock_guard lock(mutex);
        info = {video->width, video->height, length, fps, hasSound};
        status = Status::Ready;
    }
    changed.notify_all();
    return true;
}

// A sound track that cannot be decoded is left out: the pictures still play.
bool VideoDecoder::Impl::openSound() {
    soundIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
    if (soundIndex < 0) {
        soundIndex = -1;
        return false;
    }
    std::string error;
    sound = ffmpeg::OpenDecoder(*format, soundIndex, 1, error);
    if (!sound || sound->sample_rate <= 0) {
        sound.reset();
        soundIndex = -1;
        return false;
    }
    AVChannelLayout in{};
    // Some files state only a channel count, but the resampler needs a layout, so the default for
    // that count is used: 2 channels become stereo.
    if (sound->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&in, sound->ch_layout.nb_channels);
    } else {
        av_channel_layout_copy(&in, &sound->ch_layout);
    }
    AVChannelLayout out{};
    av_channel_layout_default(&out, 2);
    SwrContext* raw = nullptr;
    // The output is interleaved stereo float at the requested rate, whatever the input. The
    // context copies both layouts, so the local ones are released before the result is checked.
    int result = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, options.audioRate, &in,
                                     sound->sample_fmt, sound->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    resampler.reset(raw);
    // The decoder and the index are reset together, because later code tests sometimes one and
    // sometimes the other.
    if (result < 0 || swr_init(resampler.get()) < 0) {
        resampler.reset();
        sound.reset();
        soundIndex = -1;
        return false;
    }
    return true;
}

// Under `mutex`.
size_t VideoDecoder::Impl::queueLimit() const {
    size_t width = static_cast<size_t>(outputWidth > 0 ? outputWidth : info.width);
    size_t height = static_cast<size_t>(outputHeight > 0 ? outputHeight : info.height);
    size_t frameBytes = width * height * 4;
    if (frameBytes == 0) {
        return options.frameQueue;
    }
    // A 1920x1080 frame takes 8294400 bytes, so the byte budget allows 1 and the minimum lifts
    // that to 2. At 640x360 a frame takes 921600 bytes and 9 fit, so a requested length of 4 stays
    // 4.
    return std::min(options.frameQueue, std::max(kMinFrameQueue, kQueuedPixelBytes / frameBytes));
}

// Call under `mutex`. A full picture queue stops all reading, for sound too, because both come
// from the same packets.
bool VideoDecoder::Impl::roomForMore() const {
    if (frames.size() >= queueLimit()) {
        return false;
    }
    // Sound may run ahead of its limit while no picture is ready, so that a file whose sound
    // comes in large pieces cannot hold the pictures back.
    return soundIndex < 0 || audioQueued < options.audioAhead || frames.empty();
}

void VideoDecoder::Impl::run() {
    if (!open()) {
        return;
    }
    while (true) {
        std::unique_lock lock(mutex);
        // After the end of the file the worker sleeps here instead of exiting, so that a later
        // seek can put it back to work.
        changed.wait(lock, [&] { return stopping || seekPending || (!ended && roomForMore()); });
        if (stopping) {
            return;
        }
        // Seeks go before reading. Only the latest target is kept, so several requests in a row
        // cost one jump. Serial and target are read under the same lock and so belong together.
        if (seekPending) {
            seekPending = false;
            workSerial = serial;
            double target = seekTarget;
            lock.unlock();
            doSeek(target);
            continue;
        }
        // Reading and decoding run unlocked, so callers are not held up by them.
        lock.unlock();
        if (!step()) {
            return;
        }
    }
}

bool VideoDecoder::Impl::step() {
    int result = av_read_frame(format.get(), packet.get());
    // The decoders may still hold pictures at the end of the file. Returning true keeps the worker
    // alive for a seek.
    if (result == AVERROR_EOF) {
        drain();
        return true;
    }
    if (result < 0) {
        // A read cut short by the destructor is no decoding failure.
        if (abort.load()) {
            return false;
        }
        fail(VideoErrorCode::DecodeFailed, ffmpeg::ErrorText(result));
        return false;
    }
    if (packet->stream_index == videoIndex) {
        send(*video, packet.get(), true);
    } else if (packet->stream_index == soundIndex) {
        send(*sound, packet.get(), false);
    }
    av_packet_unref(packet.get());
    // Once a picture has come out, damaged packets no longer fail the file.
    if (!anyFrame && badPackets >= kMaxBadPacketsBeforeFirstFrame) {
        fail(VideoErrorCode::DecodeFailed, "no picture could be decoded");
        return false;
    }
    return true;
}

void VideoDecoder::Impl::send(AVCodecContext& codec, const AVPacket* pkt, bool isVideo) {
    // A null packet tells the decoder that no more input follows and makes it hand out what it
    // holds.
    int result = avcodec_send_packet(&codec, pkt);
    if (result < 0 && result != AVERROR_EOF) {
        // A damaged packet is skipped, as players do.
        badPackets += isVideo ? 1 : 0;
        return;
    }
    // One packet may give no frame or several. The decoder is emptied each time, since it can
    // refuse the next packet while output is waiting.
    while (avcodec_receive_frame(&codec, frame.get()) >= 0) {
        if (isVideo) {
            onPicture(*frame);
        } else {
            onSound(*frame);
        }
        av_frame_unref(frame.get());
    }
}

void VideoDecoder::Impl::drain() {
    send(*video, nullptr, true);
    if (sound) {
        send(*sound, nullptr, false);
    }
    if (!anyFrame) {
        fail(VideoErrorCode::DecodeFailed, "no picture could be decoded");
        return;
    }
    {
        std::lock_guard lock(mutex);
        // A seek requested during draining has already cleared `ended`. Setting it again would
        // outlast the jump and leave the worker asleep at the new position.
        if (workSerial == serial) {
            ended = true;
        }
    }
    changed.notify_all();
}

void VideoDecoder::Impl::onPicture(AVFrame& picture) {
    // A picture without a timestamp is placed one frame after the one before it.
    double time = picture.best_effort_timestamp != AV_NOPTS_VALUE
                      ? secondsOf(picture.best_effort_timestamp, videoIndex)
                      : lastFrameTime + frameDuration;
    lastFrameTime = time;
    anyFrame = true;
    badPackets = 0;
    // Compares the picture's end, so the one on screen at the target is kept. At 25 fps with
    // target 10, the picture at 9.96 ends at 10 and is dropped; with target 10.01, the one at
    // 10.00 stays. The small margin absorbs rounding.
    if (time + frameDuration <= skipUntil + 1e-6) {
        return;
    }
    VideoFrame out;
    {
        // One packet can give several pictures (at the end, a threaded decoder hands out all
        // it holds): wait for room so the queue stays short.
        std::unique_lock lock(mutex);
        // A seek or shutdown also ends the wait; otherwise the worker could hang on a full queue
        // that nobody empties.
        changed.wait(
            lock, [&] { return stopping || workSerial != serial || frames.size() < queueLimit(); });
        if (stopping || workSerial != serial) {
            return;
        }
        out.width = outputWidth > 0 ? outputWidth : picture.width;
        out.height = outputHeight > 0 ? outputHeight : picture.height;
        if (!spare.empty()) {
            out.rgba = std::move(spare.back());
            spare.pop_back();
        }
    }
    out.time = time;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // sws_getCachedContext reuses the old context if the sizes and format still match and frees it
    // otherwise. It takes over the pointer either way, hence release before reset.
    scaler.reset(sws_getCachedContext(
        scaler.release(), picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
        out.width, out.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        return;
    }
    uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {out.width * 4, 0, 0, 0};
    // The conversion runs without the lock because it is slow, which is why the serial is compared
    // again afterwards.
    sws_scale(scaler.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
    {
        std::lock_guard lock(mutex);
        if (workSerial != serial) {
            return;  // a seek came in meanwhile
        }
        frames.push_back(std::move(out));
        ++decoded;
    }
    changed.notify_all();
}

// Never waits for room, unlike onPicture: the sound limit is checked only before a packet is read.
void VideoDecoder::Impl::onSound(AVFrame& samples) {
    if (!resampler) {
        return;
    }
    double time = samples.best_effort_timestamp != AV_NOPTS_VALUE
                      ? secondsOf(samples.best_effort_timestamp, soundIndex)
                      : nextSoundTime;
    // This is an upper bound that includes samples held back in the resampler; the buffer is cut
    // to the real count after conversion. Counts are per channel, so the stereo buffer needs twice
    // as many floats.
    int room = swr_get_out_samples(resampler.get(), samples.nb_samples);
    if (room <= 0) {
        return;
    }
    AudioChunk chunk;
    chunk.samples.resize(static_cast<size_t>(room) * 2);
    auto* out = reinterpret_cast<uint8_t*>(chunk.samples.data());
    int made = swr_convert(resampler.get(), &out, room,
                           const_cast<const uint8_t**>(samples.extended_data), samples.nb_samples);
    if (made <= 0) {
        return;
    }
    chunk.samples.resize(static_cast<size_t>(made) * 2);
    chunk.time = time;
    const double rate = options.audioRate;
    double end = time + made / rate;
    nextSoundTime = end;
    if (end <= skipUntil) {
        return;
    }
    // A chunk across the target loses its early part. At 48000 Hz, one that starts at 9.75 for
    // target 10 drops 12000 samples per channel, which is 24000 floats.
    if (time < skipUntil) {
        auto drop = static_cast<size_t>((skipUntil - time) * rate);
        chunk.samples.erase(chunk.samples.begin(),
                            chunk.samples.begin() + static_cast<std::ptrdiff_t>(2 * drop));
        chunk.time = skipUntil;
    }
    {
        std::lock_guard lock(mutex);
        if (workSerial != serial) {
            return;
        }
        audioQueued += static_cast<double>(chunk.samples.size() / 2) / rate;
        audio.push_back(std::move(chunk));
    }
    changed.notify_all();
}

void VideoDecoder::Impl::doSeek(double target) {
    // The container's own clock includes the offset: target 10 with startOffset 1.5 gives 11500000
    // microseconds.
    auto ts = static_cast<int64_t>(std::llround((target + startOffset) * AV_TIME_BASE));
    // The upper limit is the target itself, so the jump lands at or before it, on a point where
    // decoding can start; skipUntil then drops what comes too early.
    if (avformat_seek_file(format.get(), -1, INT64_MIN, ts, ts, 0) < 0) {
        av_seek_frame(format.get(), -1, ts, AVSEEK_FLAG_BACKWARD);
    }
    // Clears pictures of the old position, and lets a decoder that was drained at the end of the
    // file accept packets again.
    avcodec_flush_buffers(video.get());
    if (sound) {
        avcodec_flush_buffers(sound.get());
        // Samples held back for resampling belong to the old position.
        swr_close(resampler.get());
        swr_init(resampler.get());
    }
    skipUntil = target;
    // Set one frame back, so that a first picture without a timestamp falls on the target.
    lastFrameTime = target - frameDuration;
    nextSoundTime = target;
}

VideoDecoder::VideoDecoder(std::string path, Options options)
    : impl_(std::make_unique<Impl>(std::move(path), options)) {
    // The thread starts once Impl is fully built. It uses a plain pointer, which stays valid
    // because the destructor joins before Impl is freed.
    impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and falling asleep.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->abort = true;
    impl_->changed.notify_all();
    impl_->worker.join();
}

VideoDecoder::Status VideoDecoder::status() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->status;
}

// False means the time ran out. True covers failure as well as success, so the caller still has to
// look at status.
bool VideoDecoder::waitUntilOpened(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->status != Status::Opening; });
}

VideoErrorCode VideoDecoder::errorCode() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->code;
}

std::string VideoDecoder::errorMessage() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->message;
}

VideoStreamInfo VideoDecoder::info() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->info;
}

bool VideoDecoder::nextFrameTime(double& time) const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->frames.empty()) {
        return false;
    }
    time = impl_->frames.front().time;
    return true;
}

bool VideoDecoder::takeFrame(VideoFrame& frame) {
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->frames.empty()) {
            return false;
        }
        // The caller's previous pixel buffer goes back for reuse before the new frame replaces it,
        // so passing the same VideoFrame each time keeps buffers circulating. The cap stops the
        // spares from piling up.
        if (frame.rgba.capacity() > 0 &&
            impl_->spare.size() < impl_->queueLimit() + kSparePixelBuffers) {
            impl_->spare.push_back(std::move(frame.rgba));
        }
        frame = std::move(impl_->frames.front());
        impl_->frames.pop_front();
    }
    impl_->changed.notify_all();
    return true;
}

bool VideoDecoder::waitForFrame(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // Also true at the end or on failure, so a true result does not promise a frame.
    return impl_->changed.wait_for(lock, timeout, [&] {
        return !impl_->frames.empty() || impl_->ended || impl_->status == Status::Failed;
    });
}

bool VideoDecoder::finished() const {
    std::lock_guard lock(impl_->mutex);
    // Only pictures count; sound may still be queued.
    return impl_->ended && impl_->frames.empty();
}

bool VideoDecoder::takeAudio(AudioChunk& chunk, double notAfter) {
    {
        std::lock_guard lock(impl_->mutex);
        // A chunk is handed out whole once its start is due, even if it runs past `notAfter`.
        if (impl_->audio.empty() || impl_->audio.front().time > notAfter) {
            return false;
        }
        chunk = std::move(impl_->audio.front());
        impl_->audio.pop_front();
        impl_->audioQueued -=
            static_cast<double>(chunk.samples.size() / 2) / impl_->options.audioRate;
    }
    impl_->changed.notify_all();
    return true;
}

void VideoDecoder::seek(double seconds) {
    {
        std::lock_guard lock(impl_->mutex);
        for (auto& f : impl_->frames) {
            if (impl_->spare.size() < impl_->queueLimit() + kSparePixelBuffers) {
                impl_->spare.push_back(std::move(f.rgba));
            }
        }
        // The queues are emptied here and not by the worker, so the caller gets nothing from the
        // old position after this returns.
        impl_->frames.clear();
        impl_->audio.clear();
        impl_->audioQueued = 0;
        // A failed decoder stays ended, since nothing more will come and waiters must not be left
        // hanging.
        if (impl_->status != Status::Failed) {
            impl_->ended = false;
        }
        impl_->seekPending = true;
        impl_->seekTarget = seconds;
        ++impl_->serial;
    }
    impl_->changed.notify_all();
}

void VideoDecoder::outputSize(int width, int height) {
    std::lock_guard lock(impl_->mutex);
    // A value of zero or less in either direction resets both, which means the picture's own size.
    // Frames already queued keep the size they were made with.
    impl_->outputWidth = width > 0 && height > 0 ? width : 0;
    impl_->outputHeight = width > 0 && height > 0 ? height : 0;
}

// Counts pictures that reached the queue, not those skipped on the way to a seek target; a seek
// does not reset it.
uint64_t VideoDecoder::framesDecoded() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->decoded;
}

}  // namespace engine
