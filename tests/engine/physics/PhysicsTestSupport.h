/*
 * Builds small scenes for physics tests and turns query results into names that are easy to
 * compare. The builders create an object, place it, add and shape its collider, and return the
 * object so a test can go on changing it. The helpers that list names keep the order of the
 * results, so a test can check sorting as well as content. Contact callbacks end up as text in one
 * shared list, which also shows how triggers and collisions interleave.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Ray.h"
#include "engine/physics/RaycastHit2D.h"

namespace physicstest {

using namespace engine;

// An object at `position` with a box collider.
inline GameObject& boxAt(const std::string& name, Vector3 position, Vector2 size = {1, 1},
                         bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    // Placed before the collider is added, so the collider joins the world here; a later move
    // needs a sync to show.
    go.transform().position(position);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size(size);
    box.isTrigger(trigger);
    return go;
}

// An object at `position` with a circle collider.
inline GameObject& circleAt(const std::string& name, Vector3 position, float radius = 0.5f,
                            bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    go.transform().position(position);
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.radius(radius);
    circle.isTrigger(trigger);
    return go;
}

// The ray an orthographic camera at z = -10 casts through a world point.
inline Ray cameraRay(Vector2 at) {
    // The direction has length 1, so a hit's distance is its z plus 10: a collider at z = -2 is
    // met at 8.
    return Ray{{at.x, at.y, -10}, {0, 0, 1}};
}

inline std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) {
        // The collider pointer is followed unchecked, so a hit without a collider must not be
        // passed in.
        out.push_back(h.collider->gameObject().name);
    }
    return out;
}

inline std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const auto* c : colliders) {
        out.push_back(c->gameObject().name);
    }
    return out;
}

// Writes every contact call its object receives as "kind:other object", in order.
class ContactLog : public Component {
  public:
    std::vector<std::string> events;
    // A copy of the latest collision, enter or exit; trigger calls leave it alone.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { add("trigger-enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { add("trigger-exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override {
        lastCollision = c;
        add("collision-enter", *c.collider);
    }
    void OnCollisionExit2D(Collision2D& c) override {
        lastCollision = c;
        add("collision-exit", *c.collider);
    }

  private:
    void add(const char* kind, Collider2D& other) {
        events.push_back(std::string(kind) + ":" + other.gameObject().name);
    }
};

}  // namespace physicstest
