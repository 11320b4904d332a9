#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture2D;

namespace render {

// Copies an SDL surface into a premultiplied RGBA texture and frees the surface (module use:
// decoded pictures and rendered text runs). Null, with `error` set, when the conversion fails.
std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, std::string* error = nullptr);

}  // namespace render
}  // namespace engine
