/*
 * Decodes a sound file in one pass: open finds the audio stream and prepares decoder and
 * converter, readAll pulls packets through both into one growing sample buffer, and clip hands
 * that buffer over. Decode runs the three in this order and stops at the first failure. The reader
 * is local to the call, so the FFmpeg objects it holds last no longer than one decoding.
 */
#include "engine/audio/AudioClipDecoder.h"

#include <vector>

#include "engine/audio/FFmpegHandles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace engine {

namespace {

// Decoding state of one file: the decoder, the converter to interleaved float and the samples
// gathered so far.
class ClipReader {
  public:
    bool open(const std::string& path, std::string& error) {
        format_ = ffmpeg::OpenInput(path, error);
        if (!format_) {
            return false;
        }
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (stream_ < 0) {
            error = "no audio stream (" + ffmpeg::ErrorText(stream_) + ")";
            return false;
        }
        codec_ = ffmpeg::OpenDecoder(*format_, stream_, 1, error);
        if (!codec_) {
            return false;
        }
        // The converter needs a definite layout. When the decoder reports none, or an invalid one,
        // the usual layout for its channel count is used instead.
        AVChannelLayout in{};
        if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC ||
            av_channel_layout_check(&codec_->ch_layout) == 0) {
            av_channel_layout_default(&in, codec_->ch_layout.nb_channels);
        } else if (av_channel_layout_copy(&in, &codec_->ch_layout) < 0) {
            error = "unreadable channel layout";
            return false;
        }
        rate_ = codec_->sample_rate;
        if (rate_ <= 0 || in.nb_channels <= 0) {
            av_channel_layout_uninit(&in);
            error = "the audio stream has no sample rate or channels";
            return false;
        }
        // Mono stays mono and anything wider becomes stereo, so a six-channel file gives a
        // two-channel clip, within the limit AudioClip accepts.
        channels_ = in.nb_channels == 1 ? 1 : 2;
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels_);
        SwrContext* raw = nullptr;
        // Input and output rates are the same, so only the sample format and the channel layout
        // change.
        int result = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, rate_, &in,
                                         codec_->sample_fmt, rate_, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        // Ownership is taken before the result is checked, so a converter that fails to initialise
        // is still freed.
        swr_.reset(raw);
        if (result < 0 || (result = swr_init(swr_.get())) < 0) {
            error = "cannot convert the samples: " + ffmpeg::ErrorText(result);
            return false;
        }
        return true;
    }

    // Needs a successful open. Fails only when no samples were gathered; a read error partway
    // through a file keeps what was decoded before it.
    bool readAll(std::string& error) {
        ffmpeg::PacketPtr packet = ffmpeg::MakePacket();
        ffmpeg::FramePtr frame = ffmpeg::MakeFrame();
        int result = 0;
        while ((result = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_) {
                // A damaged packet is skipped, as players do; the rest of the file still plays.
                if (avcodec_send_packet(codec_.get(), packet.get()) >= 0) {
                    // Taking every ready frame after each packet leaves the decoder room to accept
                    // the next one.
                    receive(*frame);
                }
            }
            av_packet_unref(packet.get());
        }
        if (result != AVERROR_EOF && pcm_.empty()) {
            error = ffmpeg::ErrorText(result);
            return false;
        }
        // A null packet tells the decoder that the input has ended, so it releases the frames it
        // still holds back.
        avcodec_send_packet(codec_.get(), nullptr);
        receive(*frame);
        // Null input with zero frames drains samples left inside the converter. This must come
        // after the last decoded frame.
        convert(nullptr, 0);
        if (pcm_.empty()) {
            error = "no audio samples could be decoded";
            return false;
        }
        return true;
    }

    // Moves the samples out, so it can be called only once per reader.
    std::shared_ptr<AudioClip> clip(const std::string& name) {
        return AudioClip::Create(name, channels_, rate_, std::move(pcm_));
    }

  private:
    void receive(AVFrame& frame) {
        while (avcodec_receive_frame(codec_.get(), &frame) >= 0) {
            // extended_data has one pointer per channel for planar formats and a single one for
            // interleaved formats; the converter accepts either.
            convert(const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
            av_frame_unref(&frame);
        }
    }

    void convert(const uint8_t** input, int frames) {
        // This is an upper bound, not the exact count. The buffer grows by that much, then shrinks
        // to what was really made: room for 1056 frames with 1024 made keeps 1024. A failed
        // conversion adds nothing.
        int room = swr_get_out_samples(swr_.get(), frames);
        if (room <= 0) {
            return;
        }
        size_t at = pcm_.size();
        pcm_.resize(at + static_cast<size_t>(room) * static_cast<size_t>(channels_));
        auto* out = reinterpret_cast<uint8_t*>(pcm_.data() + at);
        int made = swr_convert(swr_.get(), &out, room, input, frames);
        pcm_.resize(at + static_cast<size_t>(made > 0 ? made : 0) * static_cast<size_t>(channels_));
    }

    // Members are destroyed in reverse order, so the converter and decoder go before the input
    // they were set up from.
    ffmpeg::FormatContextPtr format_;
    ffmpeg::CodecContextPtr codec_;
    ffmpeg::SwrContextPtr swr_;
    int stream_ = -1;
    int channels_ = 2;
    int rate_ = 0;
    std::vector<float> pcm_;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClipDecoder::Decode(const std::string& path,
                                                    const std::string& name, std::string& error) {
    ClipReader reader;
    if (!reader.open(path, error) || !reader.readAll(error)) {
        return nullptr;
    }
    return reader.clip(name);
}

}  // namespace engine
