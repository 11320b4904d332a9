#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point where two colliders touch.
struct ContactPoint2D {
    Vector2 point;
    // Unit normal pointing from the other collider towards this object's collider.
    Vector2 normal;
    // Negative when the shapes overlap.
    float separation = 0;
};

// What an object learns about a collision in OnCollisionEnter2D / OnCollisionExit2D. "This" is
// the object receiving the call; `collider` belongs to the object it collided with.
class Collision2D {
  public:
    Ref<Collider2D> collider;         // the other object's collider
    Ref<Collider2D> otherCollider;    // this object's collider
    Ref<Rigidbody2D> rigidbody;       // the other collider's body, if any
    Ref<Rigidbody2D> otherRigidbody;  // this collider's body, if any
    // Velocity of the other body relative to this one when the contact began or ended.
    Vector2 relativeVelocity;
    // Where the shapes touch when the contact begins (empty on exit).
    std::vector<ContactPoint2D> contacts;

    // The other collider's object and transform (null once it is gone).
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
