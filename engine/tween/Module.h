#pragma once

namespace engine::tween {

// Registers what the tween module offers to scenes and resources (nothing yet: tweens are made
// in code). Idempotent.
void registerModule();

}  // namespace engine::tween
