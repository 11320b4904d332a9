#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLink.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// Base of the 2D collision shapes. A collider takes part in the physics world while it is
// enabled on an active object: it is then hit by ray casts and point tests and reports trigger
// and collision contacts. It moves with the nearest live Rigidbody2D on its object or above;
// without one it follows its own transform (position, z rotation and scale).
//
// Contacts need a dynamic body on at least one side. After each physics step, every component
// of both objects (and of the objects of their bodies) gets OnTriggerEnter2D / OnTriggerExit2D
// when either collider is a trigger, OnCollisionEnter2D / OnCollisionExit2D otherwise;
// switched-off components are told too, so that they can switch themselves on.
class Collider2D : public Component {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;

    // A trigger reports OnTriggerEnter2D / OnTriggerExit2D and lets bodies pass through.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    // Centre of the shape in the object's space.
    Vector2 offset() const { return offset_; }
    void offset(Vector2 value);

    // The shape's axis-aligned box in the world, from the transform as it is now (z size 0),
    // whether or not the collider takes part in physics.
    Bounds bounds() const;
    // The body this collider moves with, or null when it follows its transform alone.
    Rigidbody2D* attachedRigidbody() const;
    // True when the collider takes part in physics and its shape (as placed now) holds `point`;
    // points on the outline count.
    bool OverlapPoint(Vector2 point) const;

    // The outline in the object's space.
    virtual ColliderShape shape() const = 0;

    // Tells a new collider the rectangle (object space) of what its object draws, so that a
    // collider added without a size fits the picture (physics::registerModule sets it to the
    // object's sprite). Process-wide.
    using ShapeSource = std::function<std::optional<Rect>(const GameObject&)>;
    static void shapeSource(ShapeSource source);

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Subclasses call this after changing their outline (it also stops the automatic fit).
    void shapeChanged();
    // Fits the outline to a drawn rectangle of the object's space.
    virtual void fitTo(const Rect& drawn) = 0;

  private:
    friend class PhysicsWorld;

    Vector2 offset_;
    bool isTrigger_ = false;
    bool shapeSet_ = false;
    detail::PhysicsLink link_;
};

}  // namespace engine
