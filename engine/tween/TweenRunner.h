#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenData.h"

namespace engine::detail {

// Class-wide list of running tweens, advanced once per frame in the frame's tween phase. It
// lives in a StaticSlot, so a reset forgets every tween; creating it registers the frame hook.
class TweenRunner {
  public:
    static TweenRunner& get();
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;

    // Takes a new tween into the list; it starts moving in the next frame.
    void add(const std::shared_ptr<TweenData>& tween);
    // Advances every tween by this frame's time (the frame hook).
    void update();

    // Tweens (active ones) whose target is `target`, in the order they were made.
    std::vector<std::shared_ptr<TweenData>> tweensOf(const Object* target) const;
    std::vector<std::shared_ptr<TweenData>> all() const;
    int activeCount() const;

    Ease defaultEase = Ease::OutQuad;

  private:
    void compact();

    std::vector<std::shared_ptr<TweenData>> tweens_;
    int hook_ = 0;
};

}  // namespace engine::detail
