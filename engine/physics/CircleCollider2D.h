#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle collider: `radius` around `offset` in the object's space. The radius grows with the
// larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void radius(float value);

    ColliderShape shape() const override;

  protected:
    void fitTo(const Rect& drawn) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
