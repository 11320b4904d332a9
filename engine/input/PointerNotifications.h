#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The engine's pointer notifications on colliders. Once a frame, after input is taken and
// colliders are where their objects are, the pointer (the first touch, else the mouse; on a
// touch screen with no finger down there is no pointer) is looked up through `picker`: the
// object whose collider is the first hit of the main camera's ray. Its enabled components then
// get, in this order: `OnMouseDown` when button 0 (or the touch) went down over it; `OnMouseUp`
// on the object that got the press, when the button came up, wherever the pointer is;
// `OnMouseExit` on the object the pointer left; `OnMouseEnter` on the one it came over; and
// `OnMouseOver` on the object under the pointer, every frame it stays there (the frame it came
// over included). A callback may destroy or deactivate anything, the object it runs on included.
class PointerNotifications {
  public:
    // Finds the object under a screen point, or null.
    using Picker = std::function<GameObject*(Vector2 screen)>;

    // One frame of notifications (the physics module's frame hook calls it).
    static void process(const Picker& picker);
    // The object the pointer is over, as of the last processed frame.
    static GameObject* hovered();
};

}  // namespace engine
