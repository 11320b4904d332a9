/*
 * Compares each collider hit with the best one so far and keeps the winner together with its
 * target, order and distance, which the next comparison reads.
 */
#include "src/events/TopHitPick.h"

#include "engine/physics/Collider2D.h"

namespace NuvUtils::Events {

void TopHitPick::visit(engine::Collider2D& collider, float distance) {
    const ColliderTargets::Facts& facts = targets_.of(collider, generation_);
    HitRenderOrder order(facts.objectId, facts.target != nullptr, facts.renderer, ranks_);
    bool wins = !top_;
    if (!wins) {
        int c = order.compare(topOrder_);
        // On equal rank newerThan is asked in both directions, and only when neither is newer does
        // beforeTop decide.
        wins = c > 0 || (c == 0 && (order.newerThan(topOrder_) || (!topOrder_.newerThan(order) &&
                                                                   beforeTop(collider, distance))));
    }
    if (wins) {
        top_ = &collider;
        topTarget_ = facts.target;
        topOrder_ = order;
        topDistance_ = distance;
    }
}

// Needs top_ to be set, which visit ensures by taking the first hit without comparing.
bool TopHitPick::beforeTop(const engine::Collider2D& collider, float distance) const {
    if (distance != topDistance_) {
        return distance < topDistance_;
    }
    return collider.GetInstanceID() < top_->GetInstanceID();
}

}  // namespace NuvUtils::Events
