#pragma once

#include "engine/core/Math.h"

namespace NuvUtils::Visual {

// A speed given as a distance covered in a time; tells how long a move of another length
// takes at that speed.
class TimeCalculator {
  public:
    // Throws std::runtime_error when the distance or the time is 0.
    TimeCalculator(float distance, float time);
    // The distance between two reference points (in 3D) covered in `time`.
    TimeCalculator(engine::Vector3 referencePoint1, engine::Vector3 referencePoint2, float time);

    float Distance() const { return _distance; }
    float Time() const { return _time; }

    // Time of a move between two points.
    float calcTime(engine::Vector3 point1, engine::Vector3 point2) const;
    // Time of a move of `newDistance`.
    float calcTime(float newDistance) const;

  private:
    float _distance;
    float _time;
};

}  // namespace NuvUtils::Visual
