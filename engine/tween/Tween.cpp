/*
 * Chainable setters and controls forward to data_ and do nothing when it is null. Timing settings
 * and pausing need only data_, while start values and callbacks are also ignored once the tween is
 * inactive. Ending a tween goes through Kill(), which either completes or drops it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/tween/TweenData.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (data_) {
        data_->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (data_) {
        data_->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (data_) {
        // Every negative count is stored as -1 and 0 as 1, so -5 gives -1 while 3 stays 3.
        data_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        data_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (data_) {
        data_->unscaled = unscaledTime;
    }
    return *this;
}

template <typename V>
Tween& Tween::fixFrom(V value) {
    // IsActive() must come first, as it also rules out a null data_ before the dereference.
    if (IsActive() && !data_->channel()->setFrom(value)) {
        Debug::LogWarning("Tween.SetFrom: the value does not fit this tween and is ignored");
    }
    return *this;
}

Tween& Tween::SetFrom(float value) {
    return fixFrom(value);
}
Tween& Tween::SetFrom(Vector2 value) {
    return fixFrom(value);
}
Tween& Tween::SetFrom(Vector3 value) {
    return fixFrom(value);
}
Tween& Tween::SetFrom(Color value) {
    return fixFrom(value);
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) {
        data_->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) {
        data_->onUpdate = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!data_) {
        return;
    }
    if (complete) {
        data_->complete(true);
    } else {
        data_->kill();
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Pause() {
    if (data_) {
        data_->paused = true;
    }
}

void Tween::Play() {
    if (data_) {
        data_->paused = false;
    }
}

bool Tween::IsActive() const {
    return data_ && data_->isActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !data_->paused;
}

Until Tween::WaitForCompletion() const {
    // The condition holds its own copy of data_, so it does not need this Tween object to stay
    // alive; a null data_ counts as finished.
    return Until{[data = data_] { return !data || !data->isActive(); }};
}

}  // namespace engine
