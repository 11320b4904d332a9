#pragma once

namespace engine::video {

// Registers VideoPlayer (and the names of its path kinds) with the component registry and
// the audio module it plays through. Idempotent.
void registerModule();

}  // namespace engine::video
