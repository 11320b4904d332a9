#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

struct OverlapCase {
    const char* name;
    Bounds other;
    bool overlaps;
};

// A unit box at the origin against boxes placed around it, on each axis in turn.
TEST(Bounds, IntersectsTestsAllThreeAxesAndCountsTouchingAsOverlap) {
    const Bounds box{{0, 0, 0}, {2, 2, 2}};  // -1 .. 1 on every axis
    const OverlapCase cases[] = {
        {"same box", {{0, 0, 0}, {2, 2, 2}}, true},
        {"inside", {{0.2f, -0.3f, 0.1f}, {0.5f, 0.5f, 0.5f}}, true},
        {"holds it", {{0, 0, 0}, {10, 10, 10}}, true},
        {"crossing a corner", {{1.5f, 1.5f, 1.5f}, {2, 2, 2}}, true},
        {"touching on x", {{2, 0, 0}, {2, 2, 2}}, true},
        {"touching on -y", {{0, -3, 0}, {4, 4, 4}}, true},
        {"touching at a corner", {{2, 2, 2}, {2, 2, 2}}, true},
        {"apart on x", {{2.01f, 0, 0}, {2, 2, 2}}, false},
        {"apart on -x", {{-3, 0, 0}, {1.9f, 2, 2}}, false},
        {"apart on y", {{0, 2.5f, 0}, {2, 2, 2}}, false},
        // Overlapping in the plane but at another depth: the 2D picture alone would say yes.
        {"apart on z only", {{0, 0, 5}, {2, 2, 2}}, false},
        {"apart on -z only", {{0.5f, 0.5f, -2.1f}, {2, 2, 2}}, false},
        {"flat box in the plane", {{0.5f, 0.5f, 0}, {1, 1, 0}}, true},
        {"flat box at another depth", {{0.5f, 0.5f, 3}, {1, 1, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.Intersects(c.other), c.overlaps);
        EXPECT_EQ(c.other.Intersects(box), c.overlaps);  // the test is symmetric
    }
}

}  // namespace
