#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace NuvUtils::GameUtil {

// A position on a grid: row x (0 = top) and cell y within the row (0 = left). Equality is by
// coordinates; a missing point is an empty std::optional<GridPoint>, which compares the same
// way (two missing points are equal, a missing and a present one are not).
class GridPoint {
  public:
    GridPoint() = default;
    GridPoint(int x_, int y_) : x(x_), y(y_) {}

    // A new point (0, 0).
    static GridPoint Zero() { return {0, 0}; }

    // "(x,y)", for example (2,3).
    std::string ToString() const;
    // With `raw` the bare "x,y" that parseRaw reads back; otherwise ToString().
    std::string ToString(bool raw) const;
    // Reads the raw form "x,y". Text that is not two integers separated by one comma throws
    // NuvUtils::FormatError.
    static GridPoint parseRaw(std::string_view raw);

    // Same coordinates.
    bool Equals(const GridPoint& b) const { return *this == b; }
    bool operator==(const GridPoint&) const = default;
    GridPoint operator+(const GridPoint& b) const { return {x + b.x, y + b.y}; }
    GridPoint operator-(const GridPoint& b) const { return {x - b.x, y - b.y}; }
    // The point as a 2D vector (x, y).
    operator engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Row index, 0 = top.
    int x = 0;
    // Cell index within the row, 0 = left.
    int y = 0;
};

}  // namespace NuvUtils::GameUtil

// Points are used as keys of hash maps and sets.
template <>
struct std::hash<NuvUtils::GameUtil::GridPoint> {
    std::size_t operator()(const NuvUtils::GameUtil::GridPoint& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^
                                      static_cast<unsigned int>(p.y));
    }
};
