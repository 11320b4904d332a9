#include "src/video/VideoControlElement.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace NuvUtils::Video {

// A copy starts without the original's move.
VideoControlElement::VideoControlElement(const VideoControlElement& other)
    : engine::Component(other),
      visiblePosition(other.visiblePosition),
      hiddenPosition(other.hiddenPosition),
      showing(other.showing) {}

void VideoControlElement::Show(float speed) {
    showing = true;
    runningMove_.Kill(false);
    moveTo(visiblePosition, speed);
}

void VideoControlElement::Hide(float speed) {
    showing = false;
    runningMove_.Kill(false);
    moveTo(hiddenPosition, speed);
}

// The duration follows the way left to the target, so a move that starts part of the way
// there (or from the other end) keeps the same speed; the move is remembered whatever kind
// of element it moves, so that the next Show or Hide stops it instead of racing it.
void VideoControlElement::moveTo(engine::Vector3 target, float speed) {
    timeCalculator_.emplace(visiblePosition, hiddenPosition, speed);
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) {
        engine::Vector2 from = rect->anchoredPosition();
        float time = timeCalculator_->calcTime(engine::Vector3{from.x, from.y, 0}, target);
        runningMove_ = engine::Tweens::To(
                           rect, [rect] { return rect->anchoredPosition(); },
                           [rect](engine::Vector2 v) { rect->anchoredPosition(v); },
                           engine::Vector2{target.x, target.y}, time)
                           .SetEase(engine::Ease::Linear);
        return;
    }
    float time = timeCalculator_->calcTime(transform().position(), target);
    runningMove_ = engine::Tweens::Move(transform(), target, time).SetEase(engine::Ease::Linear);
}

}  // namespace NuvUtils::Video
