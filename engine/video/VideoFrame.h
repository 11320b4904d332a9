#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One decoded picture: opaque 8-bit RGBA pixels, top row first, `width * 4` bytes a row.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0;  // presentation time in seconds from the start of the video
    std::vector<uint8_t> rgba;
};

}  // namespace engine
