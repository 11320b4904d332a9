/*
 * Turns Box2D's begin and end reports into enter and exit calls for pairs of colliders. The
 * listener methods only update a table of pairs keyed by instance ids; they run no component code,
 * because Box2D's world is locked while it steps. dispatch later compares each pair's present
 * state with what was last reported and sends the difference through send and deliver. Callbacks
 * may destroy objects, so colliders and components are held by Ref and tested again between calls.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vector2 toVector(const b2Vec2& v) {
    return {v.x, v.y};
}
}  // namespace

// The pair's order follows instance ids, not Box2D's fixture order, so both orders reach one
// entry: colliders 9 and 4 give key (4, 9) with swapped set. Null comes back for a fixture without
// a collider, or for an unknown pair when create is false.
ContactPairs::Pair* ContactPairs::pairFor(b2Contact* contact, bool create, bool& swapped) {
    Collider2D* first = colliderOf(contact->GetFixtureA());
    Collider2D* second = colliderOf(contact->GetFixtureB());
    if (!first || !second) {
        return nullptr;
    }
    swapped = first->GetInstanceID() > second->GetInstanceID();
    if (swapped) {
        std::swap(first, second);
    }
    Key key{first->GetInstanceID(), second->GetInstanceID()};
    auto it = pairs_.find(key);
    if (it == pairs_.end()) {
        if (!create) {
            return nullptr;
        }
        it = pairs_.emplace(key, Pair{}).first;
        it->second.a = Ref<Collider2D>(first);
        it->second.b = Ref<Collider2D>(second);
    }
    return &it->second;
}

void ContactPairs::record(Pair& pair, b2Contact* contact, bool swapped, bool withPoints) {
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    Vector2 relative = toVector(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    // The difference is taken in fixture order; when swapped, a sits on fixture B, so the sign
    // turns.
    pair.velocityOfBRelativeToA = swapped ? relative * -1.0f : relative;
    if (!withPoints) {
        return;
    }
    pair.points.clear();
    int count = contact->GetManifold()->pointCount;
    if (count == 0) {
        return;
    }
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from fixture A to fixture B; seen from a it points from b to a.
    Vector2 normal = toVector(world.normal) * (swapped ? 1.0f : -1.0f);
    for (int i = 0; i < count; ++i) {
        pair.points.push_back({toVector(world.points[i]), normal, world.separations[i]});
    }
}

void ContactPairs::BeginContact(b2Contact* contact) {
    bool swapped = false;
    Pair* pair = pairFor(contact, true, swapped);
    if (!pair) {
        return;
    }
    ++pair->touching;
    pair->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    record(*pair, contact, swapped, true);
}

void ContactPairs::EndContact(b2Contact* contact) {
    bool swapped = false;
    Pair* pair = pairFor(contact, false, swapped);
    if (!pair) {
        return;
    }
    // The pair stays in the table at zero so that dispatch can still send the exit it owes; the
    // clamp keeps the count from going negative.
    pair->touching = std::max(0, pair->touching - 1);
    record(*pair, contact, swapped, false);
}

void ContactPairs::dispatch() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        // A pair that began and ended since the last dispatch has reported false and touching 0,
        // so it fails both tests and is erased below without any call.
        if (pair.reported && pair.a && pair.b &&
            (pair.touching == 0 || pair.trigger != pair.reportedTrigger)) {
            pair.reported = false;
            send(pair, false, pair.reportedTrigger);
        }
        // The refs are tested again because the exit calls above may have destroyed either
        // collider.
        if (!pair.reported && pair.touching > 0 && pair.a && pair.b) {
            pair.reported = true;
            pair.reportedTrigger = pair.trigger;
            send(pair, true, pair.trigger);
        }
        bool gone = !pair.a || !pair.b;
        if (gone || (!pair.reported && pair.touching == 0)) {
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

Collision2D ContactPairs::collisionFor(Pair& pair, bool forA) const {
    Collision2D c;
    Ref<Collider2D> self = forA ? pair.a : pair.b;
    Ref<Collider2D> other = forA ? pair.b : pair.a;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = Ref<Rigidbody2D>(other ? bodyOf_(*other) : nullptr);
    c.otherRigidbody = Ref<Rigidbody2D>(self ? bodyOf_(*self) : nullptr);
    c.relativeVelocity = forA ? pair.velocityOfBRelativeToA : pair.velocityOfBRelativeToA * -1.0f;
    c.contacts = pair.points;
    // Points are stored as seen from a; for b the normal turns round, (0, 1) becoming (0, -1).
    if (!forA) {
        for (ContactPoint2D& p : c.contacts) {
            p.normal = p.normal * -1.0f;
        }
    }
    return c;
}

void ContactPairs::send(Pair& pair, bool enter, bool trigger) {
    Ref<Collider2D> a = pair.a;
    Ref<Collider2D> b = pair.b;
    for (bool forA : {true, false}) {
        Ref<Collider2D> self = forA ? a : b;
        Ref<Collider2D> other = forA ? b : a;
        // Calls to the first side may have destroyed a collider; the second side then hears
        // nothing.
        if (!self || !other) {
            return;
        }
        if (trigger) {
            deliver(*self, *other, [&](Component& c) {
                enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
            });
        } else {
            Collision2D collision = collisionFor(pair, forA);
            if (!enter) {
                collision.contacts.clear();
            }
            deliver(*self, *other, [&](Component& c) {
                enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
            });
        }
    }
}

void ContactPairs::deliver(Collider2D& self, Collider2D& other,
                           const std::function<void(Component&)>& call) {
    Ref<Collider2D> selfRef(self);
    Ref<Collider2D> otherRef(other);
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(&self.gameObject())};
    // A collider carried by a body higher up also reports to that body's object; comparing the two
    // objects keeps one object from being told twice.
    if (Rigidbody2D* body = bodyOf_(self); body && &body->gameObject() != &self.gameObject()) {
        targets.emplace_back(&body->gameObject());
    }
    for (const Ref<GameObject>& target : targets) {
        if (!target) {
            continue;
        }
        // A snapshot of refs, since a callback may add or remove components and upset a walk over
        // the live list.
        std::vector<Ref<Component>> components;
        for (const auto& c : target->components()) {
            components.emplace_back(c.get());
        }
        for (const Ref<Component>& c : components) {
            if (!selfRef || !otherRef) {
                return;
            }
            if (!c) {
                continue;
            }
            ExceptionBoundary::call(c.get(), "contact callback", [&] { call(*c); });
        }
    }
}

}  // namespace engine
