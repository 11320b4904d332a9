/*
 * Wraps FFmpeg's allocate, open and free calls so that each object has one owner and failures come
 * back as a null handle with a text. OpenInput yields the container with its streams probed, and
 * OpenDecoder then builds a decoder from one of those streams. The deleters pair each type with
 * FFmpeg's matching free function.
 */
#include "engine/audio/FFmpegHandles.h"

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::ffmpeg {

// FFmpeg closes through a pointer to the pointer and nulls it; here that is only the local
// parameter. unique_ptr does not call a deleter for null.
void FormatContextDeleter::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}
void CodecContextDeleter::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}
void FrameDeleter::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void PacketDeleter::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void SwrContextDeleter::operator()(SwrContext* context) const {
    swr_free(&context);
}
void SwsContextDeleter::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

std::string ErrorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    // av_strerror is negative when it has no description for the code, so the number itself is
    // reported.
    if (av_strerror(code, buffer, sizeof buffer) < 0) {
        return "FFmpeg error " + std::to_string(code);
    }
    return buffer;
}

// The level is global to the process, so it is set once, even when several threads open files
// together.
void QuietLogging() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

FormatContextPtr OpenInput(const std::string& path, std::string& error, int* code,
                           InterruptCheck interrupt, void* opaque) {
    QuietLogging();
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        error = ErrorText(AVERROR(ENOMEM));
        if (code) {
            *code = AVERROR(ENOMEM);
        }
        return nullptr;
    }
    // Set before opening, because avformat_open_input already reads from the file. The context
    // keeps `opaque` for later reads, so what it points to must outlive the returned handle.
    raw->interrupt_callback.callback = interrupt;
    raw->interrupt_callback.opaque = opaque;
    int result = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (result < 0) {
        // avformat_open_input frees the context itself on failure.
        error = ErrorText(result);
        if (code) {
            *code = result;
        }
        return nullptr;
    }
    // Owned only from here on: an earlier handle would free the context a second time after a
    // failed open. From this point each early return closes the input.
    FormatContextPtr format(raw);
    result = avformat_find_stream_info(format.get(), nullptr);
    if (result < 0) {
        error = ErrorText(result);
        if (code) {
            *code = result;
        }
        return nullptr;
    }
    if (code) {
        *code = 0;
    }
    return format;
}

// `streamIndex` must be a valid index into format.streams; it is not checked here.
CodecContextPtr OpenDecoder(AVFormatContext& format, int streamIndex, int threads,
                            std::string& error) {
    AVStream* stream = format.streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = std::string("no decoder for codec ") + avcodec_get_name(stream->codecpar->codec_id);
        return nullptr;
    }
    CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        error = ErrorText(AVERROR(ENOMEM));
        return nullptr;
    }
    // Brings over the stream's codec settings and extra data, which must be in place before
    // avcodec_open2.
    int result = avcodec_parameters_to_context(context.get(), stream->codecpar);
    if (result < 0) {
        error = ErrorText(result);
        return nullptr;
    }
    // Tells the decoder the unit of the packets' timestamps, which the codec parameters do not
    // carry.
    context->pkt_timebase = stream->time_base;
    context->thread_count = threads;
    result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0) {
        error = ErrorText(result);
        return nullptr;
    }
    return context;
}

// Null when allocation fails, as for MakePacket; callers must check.
FramePtr MakeFrame() {
    return FramePtr(av_frame_alloc());
}
PacketPtr MakePacket() {
    return PacketPtr(av_packet_alloc());
}

}  // namespace engine::ffmpeg
