#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLink.h"

namespace engine {

// How a body moves: pushed by gravity, forces and contacts; only by its velocity; or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// How AddForce applies: spread over the next step, or as an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// Axes a body may not move or turn along.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 2D physics body. While it is enabled on an active object, the colliders on its object and
// below move with it, and after every physics step its object's transform takes the body's
// place and turn. Values set while it is not in the world apply when it enters. Infinite or
// undefined numbers are ignored (the physics library cannot take them).
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void bodyType(RigidbodyType2D value);
    // Shorthand for a kinematic (true) or dynamic (false) body.
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void isKinematic(bool value);

    // Linear velocity in units per second.
    Vector2 velocity() const;
    void velocity(Vector2 value);
    // Turning speed in degrees per second (counter-clockwise).
    float angularVelocity() const;
    void angularVelocity(float degreesPerSecond);
    // Mass of the body whatever its colliders' sizes (1 by default).
    float mass() const { return mass_; }
    void mass(float value);
    // Multiplies the world's gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float value);
    // Linear and angular damping.
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    // Keeps the body from turning (the same as the FreezeRotation constraint).
    bool freezeRotation() const;
    void freezeRotation(bool value);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints2D value);

    // Place and turn (degrees) of the body; setting them moves body and transform at once.
    Vector2 position() const;
    void position(Vector2 value);
    float rotation() const;
    void rotation(float degrees);

    // Pushes the body at its centre of mass: a force acts over the next step, an impulse at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `target` during the next step, at the speed that takes it there, so
    // that bodies in the way are pushed; its own velocity is kept for later steps.
    void MovePosition(Vector2 target);
    // Turns the body to `degrees` during the next step.
    void MoveRotation(float degrees);

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    detail::PhysicsLink link_;
};

}  // namespace engine
