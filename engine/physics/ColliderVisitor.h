#pragma once

namespace engine {

class Collider2D;

// Told of each collider a visiting query finds, in no particular order and without a list
// being built: for callers that keep only a pick of the hits (the pointer's top hit).
// Visitors must not add, remove or reshape colliders while they are told.
class ColliderVisitor {
  public:
    // `distance` is as in RaycastHit2D.
    virtual void visit(Collider2D& collider, float distance) = 0;

  protected:
    ~ColliderVisitor() = default;
};

}  // namespace engine
