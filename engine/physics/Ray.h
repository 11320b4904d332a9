#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half-line in world space, such as the line of sight from a camera through a screen point.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    // The point `distance` units along the (normalised) direction.
    Vector3 GetPoint(float distance) const {
        float length = direction.magnitude();
        return length == 0 ? origin : origin + direction * (distance / length);
    }
};

}  // namespace engine
