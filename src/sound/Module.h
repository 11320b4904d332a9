#pragma once

namespace NuvUtils::Sound {

// Registers the sound components with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Sound
