#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

// Touching pairs of colliders and the enter / exit calls owed to their objects. Box2D reports
// fixture contacts as they begin and end during a step, and also when a fixture is rebuilt or
// removed between steps; the pairs only count them. After each step, `dispatch` compares what
// touches now with what the objects were told, so a rebuilt shape (a new size, a scale tween)
// that keeps touching reports nothing, and a pair that switched between trigger and solid
// contact exits the old kind before entering the new one.
class ContactPairs : public b2ContactListener {
  public:
    // The body a collider moves with, for the calls and for Collision2D.
    using BodyOf = std::function<Rigidbody2D*(const Collider2D&)>;
    explicit ContactPairs(BodyOf bodyOf) : bodyOf_(std::move(bodyOf)) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Sends the enter and exit calls owed since the last dispatch, to every component of both
    // objects (and of their bodies' objects). Safe against objects destroyed by the calls.
    void dispatch();

  private:
    struct Pair {
        Ref<Collider2D> a;  // the collider with the lower instance id
        Ref<Collider2D> b;
        int touching = 0;  // touching fixture contacts now
        bool trigger = false;
        bool reported = false;  // the objects were told the pair touches
        bool reportedTrigger = false;
        std::vector<ContactPoint2D> points;  // seen from a: normals point from b to a
        Vector2 velocityOfBRelativeToA;
    };
    using Key = std::pair<int, int>;

    Pair* pairFor(b2Contact* contact, bool create, bool& swapped);
    void record(Pair& pair, b2Contact* contact, bool swapped, bool withPoints);
    void send(Pair& pair, bool enter, bool trigger);
    void deliver(Collider2D& self, Collider2D& other, const std::function<void(Component&)>& call);
    Collision2D collisionFor(Pair& pair, bool forA) const;

    BodyOf bodyOf_;
    std::map<Key, Pair> pairs_;
};

}  // namespace engine
