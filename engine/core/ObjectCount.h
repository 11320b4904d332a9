#pragma once

namespace engine {

// How many objects (game objects and components) exist now, in every scene and outside any:
// what a leak across scene changes makes grow.
long LiveObjectCount();

}  // namespace engine
