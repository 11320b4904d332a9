/*
 * Awake switches the animation off and draws the delay; the coroutine it starts switches it on
 * again.
 */
#include "src/visual/AnimRandomStart.h"

#include "engine/core/Random.h"

namespace NuvUtils::Visual {

void AnimRandomStart::Awake() {
    if (!AnimationControler) {
        AnimationControler = GetComponent<SpriteAnimation>();
    }
    if (AnimationControler) {
        AnimationControler->enabled(false);
    }
    ActualStartTime = engine::Random::Range(MinStartTime, MaxStartTime);
    StartCoroutine(startLater());
}

engine::Routine AnimRandomStart::startLater() {
    co_await engine::Seconds{static_cast<float>(ActualStartTime)};
    // Tested again after the wait, since the reference may be empty by then.
    if (AnimationControler) {
        AnimationControler->enabled(true);
    }
}

}  // namespace NuvUtils::Visual
