/*
 * Runs once on waking, so a collider added to the object later stays enabled.
 */
#include "src/menus/NoCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace NuvUtils::Interface {

void NoCollider::Awake() {
    for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
        collider->enabled(false);
    }
}

}  // namespace NuvUtils::Interface
