/*
 * Passes each 2D physics callback on to its matching event, with this component first and the
 * other collider second. Trigger callbacks receive that collider directly, while collision
 * callbacks take it from the collision record.
 */
#include "src/events/ColliderEventSystem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace NuvUtils::Events {

void ColliderEventSystem::OnTriggerEnter2D(engine::Collider2D& other) {
    TriggerEntered.invoke(this, &other);
}

void ColliderEventSystem::OnTriggerExit2D(engine::Collider2D& other) {
    TriggerExited.invoke(this, &other);
}

void ColliderEventSystem::OnCollisionEnter2D(engine::Collision2D& collision) {
    ColliderEntered.invoke(this, collision.collider.get());
}

void ColliderEventSystem::OnCollisionExit2D(engine::Collision2D& collision) {
    ColliderExited.invoke(this, collision.collider.get());
}

}  // namespace NuvUtils::Events
