#include "engine/tween/TweenData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::detail {
namespace {
// Frame times summed in floating point drift by a few ulps: a tween of 1 s must still end in
// the frame whose clock reads 1 s (the same slack as the engine's timed waits).
constexpr double kSlack = 1e-4;
}  // namespace

TweenData::TweenData(Object* target, std::unique_ptr<TweenChannel> channel, float duration_,
                     Ease ease_)
    : duration(duration_),
      ease(ease_),
      target_(target),
      hasTarget_(target != nullptr),
      channel_(std::move(channel)) {}

void TweenData::startOnce() {
    if (!started_) {
        started_ = true;
        channel_->start();
    }
}

bool TweenData::endsForwards() const {
    if (loopType == LoopType::Restart || loops < 0) {
        return true;
    }
    return std::max(loops, 1) % 2 == 1;
}

void TweenData::notifyUpdate() {
    if (onUpdate) {
        onUpdate();
    }
}

void TweenData::advance(float dt) {
    if (!active_) {
        return;
    }
    if (targetGone()) {
        active_ = false;  // the target went: end without a word
        return;
    }
    if (paused) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ + kSlack < delay) {
        return;
    }
    startOnce();
    update(std::max(0.0, elapsed_ - static_cast<double>(delay)));
}

void TweenData::update(double t) {
    if (duration <= 0) {
        if (loops >= 0) {
            complete(true);
        } else {
            channel_->applyEndpoint(true);
            notifyUpdate();
        }
        return;
    }
    double length = duration;
    if (loops >= 0 && t + kSlack >= std::max(loops, 1) * length) {
        complete(true);
        return;
    }
    // A round's last instant belongs to that round, so the end value is shown before the next
    // round starts over.
    auto round = static_cast<int64_t>(std::max(0.0, std::ceil((t - kSlack) / length) - 1));
    double local = t - static_cast<double>(round) * length;
    bool forwards = loopType == LoopType::Restart || round % 2 == 0;
    if (local + kSlack >= length) {
        channel_->applyEndpoint(forwards);
    } else {
        float p = static_cast<float>(local / length);
        // The way back of a yoyo mirrors the way there.
        channel_->apply(EaseValue(ease, forwards ? p : 1 - p));
    }
    notifyUpdate();
}

void TweenData::complete(bool notify) {
    if (!active_) {
        return;
    }
    if (targetGone()) {
        active_ = false;
        return;
    }
    startOnce();
    channel_->applyEndpoint(endsForwards());
    if (notify) {
        notifyUpdate();
    }
    // Ended before OnComplete runs, so that the callback sees its target free to tween again.
    active_ = false;
    if (notify && onComplete) {
        auto fn = std::move(onComplete);
        onComplete = nullptr;
        fn();
    }
}

void TweenData::release() {
    channel_.reset();
    onComplete = nullptr;
    onUpdate = nullptr;
}

}  // namespace engine::detail
