#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace NuvUtils::Visual {

// A bar that shows a percentage by scaling one axis of its object: 100 is the scale it had
// when it woke, 0 is flat.
class ScalingBar : public engine::Component {
  public:
    // The axis that shows the percentage.
    enum class ScaleOn { X = 0, Y = 1 };

    // The shown percentage, 0..100 (content may write it directly).
    float _precentage = 0;
    ScaleOn scaleType = ScaleOn::Y;
    // The local scale when the bar woke.
    engine::Vector3 originalScale;
    // The percentage drawn last.
    float oldPrecentage = -std::numeric_limits<float>::infinity();

    float precentage() const { return _precentage; }
    // Stores the value held within 0..100.
    void precentage(float value);

    // current * 100 / total.
    static float calculatePrecentage(int current, int total);
    static float calculatePrecentage(float current, float total);

    void Awake() override;
    // Throws std::out_of_range when the stored value lies outside 0..100.
    void Update() override;
};

}  // namespace NuvUtils::Visual
