#pragma once

namespace NuvUtils {

// Registers the whole engine (engine::registerModules) and then every subsystem of the system
// with the resources and the component registry, so every scene, prefab and test sees the
// same set of components. Idempotent. `nuv`, the content linter and the tests call this.
void registerModules();

}  // namespace NuvUtils
