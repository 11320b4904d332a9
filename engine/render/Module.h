#pragma once

namespace engine::render {

// Adds the loaders of sprites, textures, materials, shaders, fonts and atlases to the
// resources, the screen locator of sprites, and registers the rendering components with
// their scene fields. Idempotent.
void registerModule();

}  // namespace engine::render
