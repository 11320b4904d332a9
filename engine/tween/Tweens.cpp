/*
 * Builds tweens and controls them in bulk. A factory wraps a getter and setter, or a transform, in
 * a channel that knows how to read and write one kind of value, then passes it to start(), which
 * pairs it with timing data, registers that with the shared TweenRunner and returns a handle. From
 * then on the runner's frame update drives the tween, so nothing is written when a factory
 * returns. The control functions ask the runner for a snapshot of the active tweens and end those.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/AngleChannel.h"
#include "engine/tween/PathChannel.h"
#include "engine/tween/ShakeChannel.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueChannel.h"

namespace engine {
namespace {

using detail::TweenData;
using detail::TweenRunner;

// The single place where tweens are registered. The runner and the returned handle share one
// TweenData, so dropping the handle does not stop the tween. Since the runner advances it no
// earlier than the next frame, setters chained onto the handle still take effect before its first
// step.
Tween start(Object* target, std::unique_ptr<detail::TweenChannel> channel, float duration,
            Ease ease) {
    auto& runner = TweenRunner::get();
    auto data = std::make_shared<TweenData>(target, std::move(channel), duration, ease);
    runner.add(data);
    return Tween(std::move(data));
}

// Shared by the To overloads and vectorOf. The default ease is read here, at creation, so changing
// it later leaves existing tweens as they are.
template <typename V>
Tween value(Object* target, std::function<V()> get, std::function<void(V)> set, V to,
            float duration) {
    return start(target,
                 std::make_unique<detail::ValueChannel<V>>(std::move(get), std::move(set), to),
                 duration, TweenRunner::get().defaultEase);
}

// Transform accessors go through a weak handle: the tween only calls them while its target
// (this transform) is alive, and nothing keeps a pointer to it.
Tween vectorOf(Transform& transform, Vector3 (Transform::*get)() const,
               void (Transform::*set)(Vector3), Vector3 to, float duration) {
    Ref<Transform> t(transform);
    // The lambdas dereference the handle unchecked. That relies on TweenData testing targetGone()
    // before it touches the channel, so the transform has to be the tween's target as well.
    return value<Vector3>(
        &transform, [t, get] { return (t.get()->*get)(); },
        [t, set](Vector3 v) { (t.get()->*set)(v); }, to, duration);
}

}  // namespace

Tween Tweens::To(Object* target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
    return value<float>(target, std::move(get), std::move(set), to, duration);
}

Tween Tweens::To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                 Vector2 to, float duration) {
    return value<Vector2>(target, std::move(get), std::move(set), to, duration);
}

Tween Tweens::To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                 Vector3 to, float duration) {
    return value<Vector3>(target, std::move(get), std::move(set), to, duration);
}

Tween Tweens::To(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, float duration) {
    return value<Color>(target, std::move(get), std::move(set), to, duration);
}

// Differs from the float To only in its channel, which handles angles: plain blending from 350 to
// 10 would sweep back through 180.
Tween Tweens::ToAngle(Object* target, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration) {
    return start(target, std::make_unique<detail::AngleChannel>(std::move(get), std::move(set), to),
                 duration, TweenRunner::get().defaultEase);
}

// The accessor name is overloaded as getter and setter; vectorOf's parameter types select which
// one each argument means.
Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return vectorOf(transform, &Transform::position, &Transform::position, to, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    return vectorOf(transform, &Transform::localPosition, &Transform::localPosition, to, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return vectorOf(transform, &Transform::localScale, &Transform::localScale, to, duration);
}

Tween Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

// Only z is used; x and y of the requested angles are ignored.
Tween Tweens::Rotate(Transform& transform, Vector3 eulerTo, float duration) {
    return RotateZ(transform, eulerTo.z, duration);
}

Tween Tweens::RotateZ(Transform& transform, float degrees, float duration) {
    Ref<Transform> t(transform);
    return ToAngle(
        &transform, [t] { return t.get()->eulerAngles().z; },
        [t](float z) {
            // Each write replaces all three angles, so any x or y rotation is set to 0 from the
            // first write on.
            t.get()->eulerAngles({0, 0, z});
        },
        degrees, duration);
}

Tween Tweens::LocalRotateZ(Transform& transform, float degrees, float duration) {
    Ref<Transform> t(transform);
    return ToAngle(
        &transform, [t] { return t.get()->localEulerAngles().z; },
        [t](float z) {
            // As in RotateZ, x and y are written as 0, here relative to the parent.
            t.get()->localEulerAngles({0, 0, z});
        },
        degrees, duration);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    detail::ShakeSettings settings{duration, strength, vibrato, randomness, fadeOut};
    // The duration goes both into the settings and to the tween, so the channel can relate
    // progress to seconds. The ease is fixed to linear, which keeps progress proportional to time
    // whatever the default ease is.
    return start(&transform, std::make_unique<detail::ShakeChannel>(transform, settings), duration,
                 Ease::Linear);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3{0, 0, strength}, vibrato, randomness,
                         fadeOut);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration) {
    return start(&transform, std::make_unique<detail::PathChannel>(transform, std::move(points)),
                 duration, TweenRunner::get().defaultEase);
}

// Works on a snapshot that shares ownership, so an OnComplete callback may create or end tweens
// without disturbing the loop. A null target matches nothing and gives 0, even if tweens without a
// target are running.
int Tweens::Kill(const Object* target, bool complete) {
    auto found = TweenRunner::get().tweensOf(target);
    for (auto& tween : found) {
        if (complete) {
            // Writes the end value and runs the callbacks inside this call. If an earlier callback
            // already ended this tween, the call does nothing.
            tween->complete(true);
        } else {
            tween->kill();
        }
    }
    // Counts the tweens found at the start: if the first one's OnComplete kills the second, the
    // result is still 2.
    return static_cast<int>(found.size());
}

int Tweens::Complete(const Object* target) {
    return Kill(target, true);
}

// Unlike Kill, this also reaches tweens that have no target. Tweens created by callbacks during
// the loop are not in the snapshot and keep running.
int Tweens::KillAll(bool complete) {
    auto found = TweenRunner::get().all();
    for (auto& tween : found) {
        if (complete) {
            tween->complete(true);
        } else {
            tween->kill();
        }
    }
    return static_cast<int>(found.size());
}

// Paused tweens and those still waiting out their delay count as active too.
bool Tweens::IsTweening(const Object* target) {
    return !TweenRunner::get().tweensOf(target).empty();
}

int Tweens::activeCount() {
    return TweenRunner::get().activeCount();
}

Ease Tweens::defaultEase() {
    return TweenRunner::get().defaultEase;
}

void Tweens::defaultEase(Ease ease) {
    TweenRunner::get().defaultEase = ease;
}

}  // namespace engine
