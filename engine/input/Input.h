#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Raw input happening between frames, fed by a source (SDL events, a script, a test).
struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
    Kind kind = Kind::MouseMove;
    Vector2 position;  // screen pixels, origin bottom-left
    int button = 0;    // mouse button, or finger id for touches
    KeyCode key = KeyCode::None;
};

// Input state of the current frame: mouse buttons 0-2, pointer position, touches and keys.
// Events queued between frames become this frame's state when the frame starts.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Pointer position in screen pixels (origin bottom-left).
    static Vector3 mousePosition();
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void touchSupported(bool value);

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool anyKeyDown();

    // Sources: queue an event for the next frame.
    static void queue(const InputEvent& event);
    // Engine use: turns the queued events into this frame's state.
    static void beginFrame();
};

}  // namespace engine
