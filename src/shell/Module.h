#pragma once

namespace NuvUtils::Shell {

// Registers the shell's scene components (navigation manager, scene initialisation monitor,
// loading screen, start-up, product configuration, score keeper creation) with the component
// registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Shell
