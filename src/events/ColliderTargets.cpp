/*
 * Fills an open-addressing hash table keyed by collider address. A lookup that misses comes to
 * `add`, which gathers the facts and stores them in the first slot not of the current generation,
 * after `grow` has made room if needed.
 */
#include "src/events/ColliderTargets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace NuvUtils::Events {

std::uint64_t ColliderTargets::generation() {
    // Both only grow, so their sum changes whenever either does.
    return MouseEventTargets::generation() + engine::GameObject::componentsGeneration();
}

const ColliderTargets::Facts& ColliderTargets::add(const engine::Collider2D& collider,
                                                   std::uint64_t generation) {
    // Slots of an older generation count as free, so resetting the counter empties the table
    // without touching them.
    if (generation != usedGeneration_) {
        used_ = 0;
        usedGeneration_ = generation;
    }
    // At most half full, so probes stay short.
    if ((used_ + 1) * 2 > slots_.size()) {
        // An empty table grows to 64 slots here; those take 32 entries, and the 33rd doubles them
        // since 66 > 64.
        grow(generation);
    }
    size_t i = home(&collider);
    while (slots_[i].generation == generation) {
        i = (i + 1) & mask_;
    }
    Slot& slot = slots_[i];
    slot.collider = &collider;
    slot.generation = generation;
    Facts& facts = slot.facts;
    facts = Facts{};
    const engine::GameObject& object = collider.gameObject();
    facts.objectId = object.GetInstanceID();
    facts.target = MouseEventTargets::find(object);
    if (facts.target && facts.target->components().empty()) {
        facts.target = nullptr;  // not expected: the registry drops entries that empty
    }
    if (facts.target) {
        facts.renderer = facts.target->renderer();
    }
    ++used_;
    return facts;
}

void ColliderTargets::grow(std::uint64_t generation) {
    std::vector<Slot> old = std::move(slots_);
    size_t size = old.empty() ? 64 : old.size() * 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    // Leaves the top bits of the 64-bit product as index: 64 slots mean six halvings, a shift of
    // 58 and values 0 to 63. The size must stay a power of two for the mask.
    shift_ = 64;
    for (size_t s = size; s > 1; s >>= 1) {
        --shift_;
    }
    for (const Slot& slot : old) {
        if (slot.generation == generation) {
            // The home slot depends on the table size, so each kept entry is probed for anew.
            size_t i = home(slot.collider);
            while (slots_[i].generation == generation) {
                i = (i + 1) & mask_;
            }
            slots_[i] = slot;
        }
    }
}

}  // namespace NuvUtils::Events
