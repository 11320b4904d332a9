#pragma once

namespace engine::physics {

// Registers the colliders and the rigid body with the component registry. Idempotent.
void registerModule();

}  // namespace engine::physics
