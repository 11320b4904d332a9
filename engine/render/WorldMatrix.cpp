/*
 * Multiplies local matrices from the object up to its root, each parent on the left, using only
 * the z rotation.
 */
#include "engine/render/WorldMatrix.h"

#include "engine/core/Transform.h"

namespace engine::render {

Affine2D worldMatrixOf(const Transform& transform) {
    Affine2D m;
    for (const Transform* t = &transform; t; t = t->parent()) {
        Vector3 s = t->localScale();
        m = Affine2D::trs(t->localPosition().xy(), t->localEulerAngles().z, {s.x, s.y}) * m;
    }
    return m;
}

}  // namespace engine::render
