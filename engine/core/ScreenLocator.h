#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Finds where an object is on the screen (the centre of its collider or UI rectangle), so a
// script or a test can press it. Modules that give objects a screen shape add a locator.
class ScreenLocator {
  public:
    using Locator = std::function<std::optional<Vector2>(const GameObject&)>;
    // Which locator answers when several know an object: what takes the pointer there (a
    // collider, a UI rectangle) before what is only drawn there (a sprite). Whatever order the
    // modules are registered in, a press lands where the object is hit.
    enum class Rank { PointerTarget, Drawing };
    // Adds a locator; kept for the whole process (locators are code, not state).
    static void add(Locator locator, Rank rank);
    // Screen point of the object, from the first locator that knows it: by rank, then in the
    // order they were added.
    static std::optional<Vector2> locate(const GameObject& object);
};

}  // namespace engine
