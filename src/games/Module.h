#pragma once

namespace NuvUtils::Games {

// Registers the mini-games and their records with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Games
