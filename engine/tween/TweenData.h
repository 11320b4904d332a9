#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenChannel.h"

namespace engine::detail {

// The state of one tween, shared between the runner and the caller's handles: its timing, its
// callbacks and the channel that reads and writes the animated value.
class TweenData {
  public:
    TweenData(Object* target, std::unique_ptr<TweenChannel> channel, float duration, Ease ease);

    // Moves the tween on by `dt` seconds (one frame): waits out the delay, writes the value,
    // and completes after the last loop.
    void advance(float dt);
    // Jumps to the end and ends; with `notify`, OnUpdate and OnComplete run. A tween whose
    // target is gone ends silently.
    void complete(bool notify);
    // Ends where it stands, without callbacks.
    void kill() { active_ = false; }
    // Drops the channel and callbacks once the tween has ended (they may hold captures that
    // point back at the handle).
    void release();

    // Running: neither ended nor left without its target.
    bool isActive() const { return active_ && !targetGone(); }
    // Still in the runner's list (an ended tween leaves it at the next frame).
    bool listed() const { return active_; }
    bool targetGone() const { return hasTarget_ && !target_; }
    // True when this tween animates `target` (which must be alive).
    bool targets(const Object* target) const { return hasTarget_ && target_.get() == target; }
    TweenChannel* channel() const { return channel_.get(); }
    // The animated object, or null (none, or gone).
    Object* target() const { return target_.get(); }

    float duration = 0;
    float delay = 0;
    int loops = 1;  // rounds in all; -1 without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool paused = false;
    int createdFrame = 0;  // tweens start moving in the frame after the one that made them
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

  private:
    void startOnce();
    void update(double t);
    bool endsForwards() const;
    void notifyUpdate();

    Ref<Object> target_;
    bool hasTarget_;
    std::unique_ptr<TweenChannel> channel_;
    double elapsed_ = 0;  // seconds since creation, delay included
    bool started_ = false;
    bool active_ = true;
};

}  // namespace engine::detail
