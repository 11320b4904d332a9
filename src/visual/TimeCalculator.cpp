/*
 * Scales a reference time in proportion to distance: with 10 units in 2 seconds, 25 units take 5.
 */
#include "src/visual/TimeCalculator.h"

#include <stdexcept>

namespace NuvUtils::Visual {

TimeCalculator::TimeCalculator(float distance, float time) : _distance(distance), _time(time) {
    // calcTime divides by the distance, so 0 is refused here once instead of in each call.
    if (_distance == 0 || _time == 0) {
        throw std::runtime_error("Distance and/or time cannot be 0");
    }
}

// Two equal reference points are refused as well, since their distance is 0.
TimeCalculator::TimeCalculator(engine::Vector3 referencePoint1, engine::Vector3 referencePoint2,
                               float time)
    : TimeCalculator(engine::Vector3::Distance(referencePoint1, referencePoint2), time) {}

float TimeCalculator::calcTime(engine::Vector3 point1, engine::Vector3 point2) const {
    return engine::Vector3::Distance(point1, point2) * _time / _distance;
}

float TimeCalculator::calcTime(float newDistance) const {
    return _time * newDistance / _distance;
}

}  // namespace NuvUtils::Visual
