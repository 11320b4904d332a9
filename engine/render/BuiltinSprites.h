#pragma once

#include "engine/render/Sprite.h"

namespace engine::render {

// Pictures made in code that the engine draws with: they need no content.
// A white dot fading out towards its rim (particles).
const Sprite& softDot();
// A white disc with a smooth edge (line caps and corners).
const Sprite& disc();

}  // namespace engine::render
