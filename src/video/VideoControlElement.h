#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "src/visual/TimeCalculator.h"

namespace NuvUtils::Video {

// A control that slides between a visible and a hidden place. `speed` is the time of a move
// over the whole way between the two places; shorter moves take proportionally less.
class VideoControlElement : public engine::Component {
  public:
    VideoControlElement() = default;
    VideoControlElement(const VideoControlElement& other);

    // The two places: anchored positions (x, y) for a screen-space element, world positions
    // for any other.
    engine::Vector3 visiblePosition{0, 0, 0};
    engine::Vector3 hiddenPosition{0, 0, 0};
    // Whether the element is (or is moving to be) visible.
    bool showing = true;

    // Moves to the visible place, stopping a move under way where it is. Throws
    // std::runtime_error when the two places coincide or `speed` is 0.
    void Show(float speed);
    // Moves to the hidden place, the same way.
    void Hide(float speed);

    // The move under way (ended or empty when none).
    const engine::Tween& runningMove() const { return runningMove_; }

  private:
    void moveTo(engine::Vector3 target, float speed);

    engine::Tween runningMove_;
    std::optional<Visual::TimeCalculator> timeCalculator_;
};

}  // namespace NuvUtils::Video
