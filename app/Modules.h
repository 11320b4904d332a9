#pragma once

namespace nuv {

// Registers every engine module and system subsystem built into this program (resource
// loaders, screen locators, scene components).
void RegisterAllModules();

}  // namespace nuv
