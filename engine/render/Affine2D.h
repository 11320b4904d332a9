#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine::render {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Renderers chain object, camera and
// screen maps with it; the drawing code only ever sees the composed map.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D identity() { return {}; }
    static Affine2D translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D rotation(float degrees) {
        if (degrees == 0) {
            return {1, 0, 0, 1, 0, 0};  // the common case, without the sine and cosine
        }
        float r = degrees * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * rotation * scale: the map of a transform relative to its parent.
    static Affine2D trs(Vector2 position, float degrees, Vector2 scale) {
        Affine2D m = rotation(degrees);
        m.a *= scale.x;
        m.b *= scale.x;
        m.c *= scale.y;
        m.d *= scale.y;
        m.tx = position.x;
        m.ty = position.y;
        return m;
    }

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and edge vectors).
    Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (zero scale) inverts to the identity.
    Affine2D inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) {
            return {};
        }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine::render
