/*
 * Describes a box by its own size and the base class's offset, reporting changes through
 * shapeChanged().
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::size(Vector2 value) {
    size_ = value;
    shapeChanged();
}

ColliderShape BoxCollider2D::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.offset = offset();
    s.size = size_;
    return s;
}

void BoxCollider2D::fitTo(const Rect& drawn) {
    // Set before offset(), which calls shapeChanged() and may rebuild the collider from both
    // values.
    size_ = {drawn.width, drawn.height};
    offset(drawn.center());
}

}  // namespace engine
