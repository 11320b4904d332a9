#include "engine/render/FramePacer.h"

#include <algorithm>

namespace engine::render {

FramePacer::FramePacer(Clock::duration interval)
    : interval_(std::max(interval, Clock::duration(1))) {}

FramePacer FramePacer::forRefreshRate(int hz) {
    constexpr int kUsualRate = 60;
    auto second = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1));
    return FramePacer(second / (hz > 0 ? hz : kUsualRate));
}

FramePacer::Clock::time_point FramePacer::showAt(Clock::time_point now) {
    Clock::time_point at = next_ && *next_ > now ? *next_ : now;
    next_ = at + interval_;
    return at;
}

bool FramePacer::shownTooFast(Clock::time_point now) {
    // A display that waits never shows two frames much closer than one refresh apart for
    // long; a frame or two may go early from a queue of buffers.
    constexpr int kRunning = 30;
    if (lastShown_ && now - *lastShown_ < interval_ * 3 / 4) {
        ++tooFast_;
    } else {
        tooFast_ = 0;
    }
    lastShown_ = now;
    return tooFast_ >= kRunning;
}

}  // namespace engine::render
