#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

namespace detail {
class TweenData;
}

// Handle of one running tween, made by the Tweens functions. Copies share the tween. A handle
// stays safe after its tween has ended (or after a reset): every call then does nothing, and
// an empty handle (default-constructed) behaves the same. The setters return the handle so
// that calls chain: `Tweens::Move(t, to, 1).SetEase(Ease::OutExpo).OnComplete(done);`.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenData> data) : data_(std::move(data)) {}

    // The curve of the value's progress (the default is Tweens::defaultEase()).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the tween starts; the start value is read when the wait is over.
    Tween& SetDelay(float seconds);
    // Rounds in all (1: once; -1: without end) and how each round starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (true) instead of game time, so a time scale of 0 does not stop it.
    Tween& SetUpdate(bool unscaledTime);
    // Starts from this value instead of the current one and writes it at once ("grow from
    // scale 0"). A number also stands for every component of a vector tween. A value that does
    // not fit the tween is refused with a warning.
    Tween& SetFrom(float value);
    Tween& SetFrom(Vector2 value);
    Tween& SetFrom(Vector3 value);
    Tween& SetFrom(Color value);
    // Called once, after the final value is written (also by Complete and Kill(true)); not when
    // the tween is killed or its target goes.
    Tween& OnComplete(std::function<void()> callback);
    // Called after each write of the value.
    Tween& OnUpdate(std::function<void()> callback);

    // Ends the tween; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete and ends.
    void Complete();
    // Holds the tween where it is, and lets it go on.
    void Pause();
    void Play();

    // Not yet ended, killed or left without its target.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // For routines: `co_await tween.WaitForCompletion();` resumes once the tween has ended in
    // any way.
    Until WaitForCompletion() const;

    // True when the handle refers to a tween (ended or not).
    explicit operator bool() const { return data_ != nullptr; }

  private:
    template <typename V>
    Tween& fixFrom(V value);

    std::shared_ptr<detail::TweenData> data_;
};

}  // namespace engine
