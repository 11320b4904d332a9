#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace NuvUtils::Visual {

// Makes its object (usually a camera) follow a target on chosen axes, directly or with
// damping and a look-ahead in the direction the target runs, optionally kept within limits.
class FollowerCam : public engine::Component {
  public:
    // When the object moves.
    enum class UpdateType { PerFrame = 0, PerPhysicsStep = 1, AfterFrame = 2 };

    // What to follow.
    engine::Ref<engine::Transform> target;
    // Axes that follow.
    bool followOnY = false;
    bool followOnX = false;
    // Clamp the axis to [minX, maxX] / [minY, maxY].
    bool constrainedOnX = false;
    bool constrainedOnY = false;
    // Damped following with look-ahead.
    bool useSmoothFollow = false;
    // Keep the initial offset from the target also when following smoothly.
    bool useOffsetForSmooth = false;
    // Damping time in seconds.
    float smoothing = 0.8f;
    UpdateType updateToUse = UpdateType::PerFrame;
    float minY = 0;
    float maxY = 0;
    float minX = 0;
    float maxX = 0;

    // Working state: the initial offset from the target, the own starting place, where the
    // target was last time, the look-ahead and the damping velocity.
    engine::Vector3 offset;
    engine::Vector3 originalPosition;
    engine::Vector3 targetLastPostion;
    engine::Vector3 lookAheadPosition;
    engine::Vector3 currentVelocity;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void move(float deltaTime);
    engine::Vector3 smoothPosition(engine::Vector3 targetPosition, float deltaTime);
};

}  // namespace NuvUtils::Visual
