#pragma once

namespace engine::scene {

// Adds the prefab loader to the resources. Idempotent.
void registerModule();

}  // namespace engine::scene
