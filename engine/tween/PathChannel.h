#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenChannel.h"

namespace engine::detail {

// Moves a transform's world position from where it stands at the start through a row of points
// along straight segments, at an even speed over the whole length.
class PathChannel : public TweenChannel {
  public:
    PathChannel(Transform& target, std::vector<Vector3> points);

    void start() override;
    void apply(float k) override;
    void applyEndpoint(bool atEnd) override;
    // Fixes the first point of the path instead of the position at the start.
    bool setFrom(Vector3 position) override;

  private:
    Vector3 at(float distance) const;

    Ref<Transform> target_;
    std::vector<Vector3> points_;  // the start position first, once started
    std::vector<float> lengths_;   // length of the path up to each point
    std::vector<Vector3> waypoints_;
    bool hasFrom_ = false;
    Vector3 from_;
};

}  // namespace engine::detail
