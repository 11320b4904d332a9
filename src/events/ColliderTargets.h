#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "src/events/MouseEventTargets.h"

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace NuvUtils::Events {

// What the pointer processor knows of each collider it has hit: its object's id, entry in the
// event registry and first renderer, kept from frame to frame so that ranking a hit looks
// nothing up. Everything kept is forgotten at once when an event component comes or goes, or
// a component is added to or removed from any object (which covers destroyed colliders and
// renderers); what else ranks a hit (sorting layer and order) is read live at every hit.
// Deactivated or switched-off colliders leave the physics world, so queries never tell them.
class ColliderTargets {
  public:
    struct Facts {
        // The object's entry; null when it carries no event component (entries without any
        // leave the registry).
        MouseEventTargets::Target* target = nullptr;
        // The object's first renderer when it has an entry, else null.
        const engine::Renderer* renderer = nullptr;
        int objectId = 0;
    };

    // Changes whenever kept facts may be out of date; read once for a whole hit test.
    static std::uint64_t generation();

    // The facts of a collider, as of `generation`.
    const Facts& of(const engine::Collider2D& collider, std::uint64_t generation) {
        if (!slots_.empty()) {
            // Slots of an older generation are free: probing stops at the first.
            for (size_t i = home(&collider);; i = (i + 1) & mask_) {
                const Slot& slot = slots_[i];
                if (slot.generation != generation) {
                    break;
                }
                if (slot.collider == &collider) {
                    return slot.facts;
                }
            }
        }
        return add(collider, generation);
    }

  private:
    // Keyed by address: within one generation no collider is destroyed, so an address names
    // one collider.
    struct Slot {
        const engine::Collider2D* collider = nullptr;
        std::uint64_t generation = 0;  // generations start above 0
        Facts facts;
    };

    size_t home(const engine::Collider2D* collider) const {
        auto bits = reinterpret_cast<std::uintptr_t>(collider);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    const Facts& add(const engine::Collider2D& collider, std::uint64_t generation);
    // Doubles the table, keeping the slots of `generation`.
    void grow(std::uint64_t generation);

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 63;
    // Slots filled in `usedGeneration_`.
    size_t used_ = 0;
    std::uint64_t usedGeneration_ = 0;
};

}  // namespace NuvUtils::Events
