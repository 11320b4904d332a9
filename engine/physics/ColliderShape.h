#pragma once

#include "engine/core/Math.h"

namespace engine {

// Outline of a collider in its object's space, before the transform's scale applies.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 offset;
    Vector2 size{1, 1};   // boxes
    float radius = 0.5f;  // circles
    bool operator==(const ColliderShape&) const = default;

    // The outline with a scale applied, in the collider's turned (but unscaled) axes: a box
    // keeps its sides along those axes, a circle grows with the larger scale.
    struct Scaled {
        Kind kind = Kind::Box;
        Vector2 center;
        Vector2 halfExtents;  // boxes
        float radius = 0;     // circles
        // Too thin to hold a point or to carry mass, or not made of real numbers.
        bool degenerate() const;
    };
    Scaled scaled(Vector2 scale) const;
};

}  // namespace engine
