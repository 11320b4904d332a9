#include "engine/tween/TweenRunner.h"

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine::detail {

TweenRunner& TweenRunner::get() {
    return StaticSlot<TweenRunner>::get();
}

TweenRunner::TweenRunner() {
    hook_ = FrameHooks::add(FramePhase::Tweens, HookOrder::Tweens, [] {
        if (StaticSlot<TweenRunner>::exists()) {
            StaticSlot<TweenRunner>::get().update();
        }
    });
}

TweenRunner::~TweenRunner() {
    // The hook list is reset along with us, so the hook is not removed here. Handles that
    // outlive the reset see their tweens ended.
    for (auto& tween : tweens_) {
        tween->kill();
        tween->release();
    }
}

void TweenRunner::add(const std::shared_ptr<TweenData>& tween) {
    tween->createdFrame = Time::frameCount();
    tweens_.push_back(tween);
}

void TweenRunner::update() {
    const int frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const float unscaledDt = Time::unscaledDeltaTime();
    // Callbacks may add tweens (appended, so the loop skips them: they were made this frame)
    // and end others (only marked; they leave the list in compact()).
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenData* tween = tweens_[i].get();
        if (!tween->listed() || tween->createdFrame >= frame) {
            continue;
        }
        // A callback that throws ends its own tween only.
        if (!ExceptionBoundary::call(tween->target(), "tween",
                                     [&] { tween->advance(tween->unscaled ? unscaledDt : dt); })) {
            tween->kill();
        }
    }
    compact();
}

void TweenRunner::compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenData>& tween) {
        if (tween->listed()) {
            return false;
        }
        tween->release();
        return true;
    });
}

std::vector<std::shared_ptr<TweenData>> TweenRunner::tweensOf(const Object* target) const {
    std::vector<std::shared_ptr<TweenData>> found;
    if (!target) {
        return found;
    }
    for (const auto& tween : tweens_) {
        if (tween->isActive() && tween->targets(target)) {
            found.push_back(tween);
        }
    }
    return found;
}

std::vector<std::shared_ptr<TweenData>> TweenRunner::all() const {
    std::vector<std::shared_ptr<TweenData>> found;
    for (const auto& tween : tweens_) {
        if (tween->isActive()) {
            found.push_back(tween);
        }
    }
    return found;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (const auto& tween : tweens_) {
        n += tween->isActive() ? 1 : 0;
    }
    return n;
}

}  // namespace engine::detail
