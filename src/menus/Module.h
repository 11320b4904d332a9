#pragma once

namespace NuvUtils::Interface {

// Registers the menus' scene components (chapter screen and its elements, game ends, close
// buttons, difficulty screen, outro buttons) and the chapter records with the component
// registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Interface
