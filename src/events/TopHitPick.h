#pragma once

#include <cstdint>

#include "engine/physics/ColliderVisitor.h"
#include "src/events/ColliderTargets.h"
#include "src/events/HitRenderOrder.h"
#include "src/events/MouseEventTargets.h"

namespace engine {
class Collider2D;
}

namespace NuvUtils::Events {

// Keeps, of the colliders a query tells it, the one drawn on top for the pointer: objects with
// event components above those without, then layer number and sorting order; equal ranks go
// to the newer object, and two colliders of one object to the nearer, then the older one. The
// rule is a total order, so the pick does not depend on the order the hits come in. Layer
// numbers are read when two ranked hits meet; a badly named layer throws FormatError then.
class TopHitPick : public engine::ColliderVisitor {
  public:
    // With the facts and layer numbers kept between hit tests.
    TopHitPick(ColliderTargets& targets, LayerRanks& ranks)
        : targets_(targets), ranks_(ranks), generation_(ColliderTargets::generation()) {}

    void visit(engine::Collider2D& collider, float distance) override;

    // The top hit so far, or null.
    engine::Collider2D* collider() const { return top_; }
    // Its object's event entry, or null.
    MouseEventTargets::Target* target() const { return topTarget_; }

  private:
    // Between two colliders of one object: the nearer, then the older wins.
    bool beforeTop(const engine::Collider2D& collider, float distance) const;

    ColliderTargets& targets_;
    LayerRanks& ranks_;
    std::uint64_t generation_;  // of the kept facts, fixed while the query runs
    engine::Collider2D* top_ = nullptr;
    MouseEventTargets::Target* topTarget_ = nullptr;
    HitRenderOrder topOrder_;
    float topDistance_ = 0;
};

}  // namespace NuvUtils::Events
