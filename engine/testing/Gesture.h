#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine::testing {

// Scripted input as a person makes it: each gesture is a list of frames, each frame the input
// events queued before it. The harness plays them frame by frame, and so does the script
// player between the frames of a run. Pointer gestures use the mouse (button 0).
class Gesture {
  public:
    using Frames = std::vector<std::vector<InputEvent>>;

    // The pointer goes to a point (and stays there).
    static Frames move(Vector2 to);
    // Press at a point; release where the pointer is.
    static Frames press(Vector2 at);
    static Frames release(Vector2 at);
    // Press and release at a point, one frame apart.
    static Frames click(Vector2 at);
    // Press at `from`, then `moveFrames` frames of even steps to `to` (at least one), then
    // release at `to` in the frame after.
    static Frames drag(Vector2 from, Vector2 to, int moveFrames);
    // Key down, and up in the next frame.
    static Frames key(KeyCode key);
    // Characters typed in one frame (UTF-8).
    static Frames type(const std::string& text);
    // Wheel steps in one frame (y > 0: away from the user).
    static Frames scroll(Vector2 steps);
    // Frames of movement for a drag lasting `seconds` at `frameSeconds` a frame (at least 1).
    static int framesFor(float seconds, float frameSeconds);
};

}  // namespace engine::testing
