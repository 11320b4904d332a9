/*
 * Describes a circle by its own radius and the base class's offset, reporting changes through
 * shapeChanged().
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::radius(float value) {
    radius_ = value;
    shapeChanged();
}

ColliderShape CircleCollider2D::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.offset = offset();
    s.radius = radius_;
    return s;
}

void CircleCollider2D::fitTo(const Rect& drawn) {
    // Half the longer side, so a 4 by 2 drawing gets radius 2. Set before offset(), whose rebuild
    // reads it.
    radius_ = std::max(drawn.width, drawn.height) / 2;
    offset(drawn.center());
}

}  // namespace engine
