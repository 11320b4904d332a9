/*
 * Adds up the played time and derives the frame from it, so a long game frame skips pictures
 * instead of slowing the animation.
 */
#include "src/visual/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace NuvUtils::Visual {

void SpriteAnimation::Awake() {
    if (!target) {
        target = GetComponent<engine::SpriteRenderer>();
    }
    show();
}

int SpriteAnimation::frameIndex() const {
    const int count = static_cast<int>(frames.size());
    // Written so that a NaN rate also gives frame 0.
    if (count == 0 || !(frameRate > 0)) {
        return 0;
    }
    const double played = std::floor(static_cast<double>(playedTime) * frameRate);
    if (loop) {
        return static_cast<int>(std::fmod(played, count));
    }
    // Compared as double before the cast, so a long played time cannot overflow int.
    return played >= count - 1 ? count - 1 : static_cast<int>(played);
}

void SpriteAnimation::Rewind() {
    playedTime = 0;
    show();
}

void SpriteAnimation::Update() {
    playedTime += engine::Time::deltaTime();
    show();
}

void SpriteAnimation::show() {
    if (target && !frames.empty()) {
        target->sprite = frames[frameIndex()];
    }
}

}  // namespace NuvUtils::Visual
