#pragma once

#include <functional>

#include "engine/tween/TweenChannel.h"

namespace engine::detail {

// An angle about z in degrees, turned the short way round (never more than half a turn).
class AngleChannel : public TweenChannel {
  public:
    AngleChannel(std::function<float()> get, std::function<void(float)> set, float to);

    void start() override;
    void apply(float k) override;
    void applyEndpoint(bool atEnd) override;
    bool setFrom(float degrees) override;
    bool setFrom(Vector3 euler) override { return setFrom(euler.z); }

  private:
    void aim();

    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_ = 0;
    float to_;
    float path_ = 0;  // signed turn from `from_`, within [-180, 180]
    bool hasFrom_ = false;
};

// The signed difference b - a of two angles, wrapped into [-180, 180].
float DeltaAngle(float a, float b);

}  // namespace engine::detail
