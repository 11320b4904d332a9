#pragma once

#include <memory>
#include <string>

// Owning handles for the FFmpeg objects the audio and video decoders use. The FFmpeg headers
// stay in the .cpp files: callers see only the opaque types.
struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace engine::ffmpeg {

struct FormatContextDeleter {
    void operator()(AVFormatContext* context) const;
};
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const;
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const;
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const;
};
struct SwrContextDeleter {
    void operator()(SwrContext* context) const;
};
struct SwsContextDeleter {
    void operator()(SwsContext* context) const;
};

using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextDeleter>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using SwrContextPtr = std::unique_ptr<SwrContext, SwrContextDeleter>;
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextDeleter>;

// FFmpeg's own text for an error code (av_strerror).
std::string ErrorText(int code);

// Asked by FFmpeg during slow reads: a non-zero answer abandons the read.
using InterruptCheck = int (*)(void* opaque);

// Opens a media file and reads its stream information. On failure the handle is null and
// `error` holds FFmpeg's reason; `code` receives FFmpeg's error code. `interrupt`, when
// given, lets another thread abandon the opening and later reads.
FormatContextPtr OpenInput(const std::string& path, std::string& error, int* code = nullptr,
                           InterruptCheck interrupt = nullptr, void* opaque = nullptr);

// Opens a decoder for stream `streamIndex` of `format`. `threads` 0 lets FFmpeg pick.
// Null with `error` set on failure.
CodecContextPtr OpenDecoder(AVFormatContext& format, int streamIndex, int threads,
                            std::string& error);

FramePtr MakeFrame();
PacketPtr MakePacket();

// Keeps FFmpeg's own console output to fatal problems: the decoders report errors themselves.
void QuietLogging();

}  // namespace engine::ffmpeg
