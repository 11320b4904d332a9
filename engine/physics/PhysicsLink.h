#pragma once

#include <cstdint>

namespace engine::detail {

// Where a collider or body sits in the physics world. A copy (Instantiate) starts outside any
// world, so that the original keeps its place alone.
struct PhysicsLink {
    std::uint64_t world = 0;  // id of the world holding it, 0 when none
    int index = -1;           // slot in that world's table
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
};

}  // namespace engine::detail
