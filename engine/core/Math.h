/*
 * Supplies the small value types for positions, colours, rectangles and boxes, plus scalar helpers
 * in Mathf. Their operators return new values, except Vector3's +=, which changes its left side.
 * Rect is stored as corner and size and Bounds as centre and size, so their far edges are worked
 * out on demand. The == operators compare exactly, member by member, while Mathf::Approximately
 * allows a tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// 2D vector of world or screen coordinates.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

// 3D vector; the engine is 2D, z orders cameras and carries Euler angles.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected; z becomes 0, and xy()
    // drops z on the way back.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    bool operator==(const Vector3&) const = default;
    Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Colour with components in [0, 1].
struct Color {
    // A default colour is opaque white, so code that wants nothing drawn has to ask for clear().
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside: with x = 0 and width = 10, both 0 and 10 pass, so a point on
    // the edge shared by two adjoining rectangles is in both.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// Axis-aligned box of world space.
struct Bounds {
    Vector3 center;
    Vector3 size;
    // Half the size lies on each side of the centre: centre 5 and size 4 span 3 to 7. Sizes are
    // expected to be non-negative, or min would exceed max.
    Vector3 min() const { return center - size / 2; }
    Vector3 max() const { return center + size / 2; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        // Only x and y are compared, so a point at any depth can be inside; Intersects does take z
        // into account.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    // Whether two boxes share a point on all three axes; boxes that only touch overlap.
    bool Intersects(const Bounds& o) const {
        // On each axis, both boxes must start no later than the other ends: 0..2 and 2..4 meet
        // because 0 <= 4 and 2 <= 2. Boxes with no depth therefore need equal z to intersect.
        Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z &&
               olo.z <= hi.z;
    }
    // Grows the box to hold another one.
    void Encapsulate(const Bounds& o) {
        // Both corners are computed before center is written, because min() and max() derive from
        // center and size. On one axis, 0..2 joined with 5..6 gives lo 0 and hi 6, so centre 3 and
        // size 6. A default Bounds is a point at the origin, so growing one keeps the origin
        // inside.
        Vector3 lo{std::min(min().x, o.min().x), std::min(min().y, o.min().y), std::min(min().z, o.min().z)};
        Vector3 hi{std::max(max().x, o.max().x), std::max(max().y, o.max().y), std::max(max().z, o.max().z)};
        center = (lo + hi) / 2;
        size = hi - lo;
    }
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Limits t to [0, 1]: Lerp(10, 20, 1.5) gives 20, where LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute. Above 128, neighbouring floats are already more than 1e-5 apart, so
// only equal values pass there.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }
}  // namespace Mathf

}  // namespace engine
