#pragma once

namespace engine::physics {

// Registers the colliders and the rigid body with the component registry, the screen locator
// of colliders (the main camera's view of a collider's centre) and the fitting of new colliders
// to their object's sprite. Idempotent.
void registerModule();

}  // namespace engine::physics
