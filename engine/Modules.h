#pragma once

namespace engine {

// Registers every engine module with the resources, the component registry and the screen
// locator, so scene and prefab files can use everything the engine offers. A module that
// needs another registers it itself and screen locators rank themselves, so no order here is
// load-bearing. Idempotent. The program, the content linter and the tests all call this (or
// NuvUtils::registerModules, which starts with it).
void registerModules();

}  // namespace engine
