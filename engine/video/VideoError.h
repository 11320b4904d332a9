#pragma once

namespace engine {

// Why a video cannot be played.
enum class VideoErrorCode {
    None,
    FileNotFound,  // nothing at the path
    LoadFailed,    // the file is not a playable video: unknown format, no video stream, no decoder
    DecodeFailed,  // the file opened but its pictures cannot be decoded
    Timeout,       // the decoder did not answer in time (headless runs wait a bounded time)
};

// The code's name as it appears in messages: "None", "FileNotFound", ...
const char* VideoErrorCodeName(VideoErrorCode code);

}  // namespace engine
