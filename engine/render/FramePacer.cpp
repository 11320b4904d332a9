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
    // A display that waits cannot show a run of frames much faster than its refresh: a queue
    // of buffers lets two or three go early, not a tenth of thirty.
    constexpr int kRun = 30;
    if (!runStart_) {
        runStart_ = now;
        runFrames_ = 0;
        return false;
    }
    if (++runFrames_ < kRun) {
        return false;
    }
    bool tooFast = now - *runStart_ < interval_ * kRun * 9 / 10;
    runStart_ = now;
    runFrames_ = 0;
    return tooFast;
}

}  // namespace engine::render
