/*
 * Flattens a transform into a 2D frame and maps points between that frame and the world. The point
 * mappings all turn through RotateDegrees, which gets its sine and cosine from SinCosDegrees, so
 * exact quarter turns carry through to them. A pose is a copy of the values and does not follow
 * later changes to the transform.
 */
#include "engine/physics/Pose2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SinCosDegrees(float degrees, float& sine, float& cosine) {
    float turns = degrees / 90.0f;
    float whole = std::round(turns);
    if (turns == whole) {
        static constexpr float kSin[] = {0, 1, 0, -1};
        static constexpr float kCos[] = {1, 0, -1, 0};
        long quarter = static_cast<long>(whole) % 4;
        // The remainder keeps the sign of a negative angle: -90 degrees gives quarter -1, moved to
        // 3, so sine -1 and cosine 0.
        if (quarter < 0) {
            quarter += 4;
        }
        sine = kSin[quarter];
        cosine = kCos[quarter];
        return;
    }
    double r = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
    sine = static_cast<float>(std::sin(r));
    cosine = static_cast<float>(std::cos(r));
}

Vector2 RotateDegrees(Vector2 v, float degrees) {
    float s = 0, c = 1;
    SinCosDegrees(degrees, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Pose2D Pose2D::of(const Transform& transform) {
    Pose2D pose;
    Vector3 p = transform.position();
    Vector3 s = transform.lossyScale();
    pose.position = {p.x, p.y};
    pose.z = p.z;
    pose.rotation = transform.eulerAngles().z;
    pose.scale = {s.x, s.y};
    return pose;
}

Vector2 Pose2D::apply(Vector2 local) const {
    return placeUnscaled({local.x * scale.x, local.y * scale.y});
}

Vector2 Pose2D::placeUnscaled(Vector2 local) const {
    return RotateDegrees(local, rotation) + position;
}

Vector2 Pose2D::unplaceUnscaled(Vector2 world) const {
    return RotateDegrees(world - position, -rotation);
}

}  // namespace engine
