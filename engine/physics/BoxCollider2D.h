#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle collider: `size` by `offset` in the object's space, turned and scaled with it.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    void size(Vector2 value);

    ColliderShape shape() const override;

  protected:
    void fitTo(const Rect& drawn) override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace engine
