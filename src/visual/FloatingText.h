#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Visual {

// Text that flies away from a point (a score popping out of a hit).
class FloatingText {
  public:
    // Makes an object "floatingT" at `position` showing `text` in colour `c` with the font
    // resource at `font` (the default font when there is no font there), gives it a 2D body and
    // pushes it up and to the right by six times the text's half size, with force 40.
    static engine::GameObject& makeFloatingText(const std::string& text, engine::Vector3 position,
                                                engine::Color c, const std::string& font);
};

}  // namespace NuvUtils::Visual
