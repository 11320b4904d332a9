#pragma once

namespace engine::audio {

// Adds the loaders of audio clips (".wav", ".ogg", ".mp3") and output groups (".mixer") to
// the resources and registers AudioSource with the component registry. Idempotent.
void registerModule();

}  // namespace engine::audio
