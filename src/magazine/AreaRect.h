#pragma once

#include "engine/core/Math.h"

namespace NuvUtils::Interface {

// An area's rectangle in the magazine scene's world units: lower-left corner and size, and a
// stored position that area creation does not use.
struct AreaRect {
    AreaRect() = default;
    AreaRect(float x, float y, float width, float height, engine::Vector3 position)
        : x(x), y(y), width(width), height(height), position(position) {}

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    engine::Vector3 position{};
};

}  // namespace NuvUtils::Interface
