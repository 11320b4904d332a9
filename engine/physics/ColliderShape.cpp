/*
 * Applies a transform's scale to a collider's outline and tells whether the result still has an
 * area a fixture can be built from.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this the physics library cannot build a polygon (its vertex welding distance).
constexpr float kMinExtent = 0.0025f;
}  // namespace

bool ColliderShape::Scaled::degenerate() const {
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) {
        return true;
    }
    if (kind == Kind::Circle) {
        return !(radius > 0 && std::isfinite(radius));
    }
    // The limit is on the full side: a half extent of 0.001 gives 0.002, under 0.0025, and is
    // refused. NaN fails these comparisons, so it is refused too.
    return !(halfExtents.x * 2 >= kMinExtent && halfExtents.y * 2 >= kMinExtent &&
             std::isfinite(halfExtents.x) && std::isfinite(halfExtents.y));
}

ColliderShape::Scaled ColliderShape::scaled(Vector2 scale) const {
    Scaled s;
    s.kind = kind;
    s.center = {offset.x * scale.x, offset.y * scale.y};
    s.halfExtents = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
    s.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace engine
