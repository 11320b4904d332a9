#pragma once

#include <chrono>
#include <optional>

namespace engine::render {

// When frames are shown on a display that refreshes at a steady rate but gives no signal of
// its own: on a grid of refresh intervals. A frame ready early waits for the next grid point;
// a late one is shown at once and the grid starts again from it (a late frame is not held back
// a whole further interval, as a strict wait for the refresh would).
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration interval);
    // The display's refresh rate in frames a second; 0 or less (unknown) counts as 60.
    static FramePacer forRefreshRate(int hz);

    // When the frame that is ready at `now` is to be shown (never before `now`). Counts the
    // frame as shown then.
    Clock::time_point showAt(Clock::time_point now);
    Clock::duration interval() const { return interval_; }

    // For a display said to wait for its refresh: notes that a frame was shown at `now`, and
    // returns whether the display evidently does not wait (a run of frames shown in clearly
    // less time than as many refreshes); then the pacer is needed after all.
    bool shownTooFast(Clock::time_point now);

  private:
    Clock::duration interval_;
    std::optional<Clock::time_point> next_;
    // The run of frames shown being timed: when it began and how many so far.
    std::optional<Clock::time_point> runStart_;
    int runFrames_ = 0;
};

}  // namespace engine::render
