#pragma once

#include <string>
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
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        // Characters typed (UTF-8 in `text`), as the keyboard layout and input method made them.
        Text,
        // The mouse wheel turned by `scroll` steps (y > 0: away from the user; x > 0: right).
        Scroll,
    };
    InputEvent() = default;
    InputEvent(Kind kind_, Vector2 position_ = {}, int button_ = 0, KeyCode key_ = KeyCode::None)
        : kind(kind_), position(position_), button(button_), key(key_) {}

    Kind kind = Kind::MouseMove;
    Vector2 position;  // screen pixels, origin bottom-left
    int button = 0;    // mouse button, or finger id for touches
    KeyCode key = KeyCode::None;
    std::string text;
    Vector2 scroll;
};

// Input state of the current frame: mouse buttons 0-2, pointer position, touches, keys, typed
// text and the wheel. Events queued between frames become this frame's state when the frame
// starts. A touch that begins and ends between two frames is seen as began in the first frame
// and as ended in the next, so every touch shows its beginning.
class Input {
  public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Pointer position in screen pixels (origin bottom-left).
    static Vector3 mousePosition();
    static bool mousePresent();
    // Wheel steps turned since the last frame (y > 0: away from the user).
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void touchSupported(bool value);

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool anyKeyDown();
    // Characters typed since the last frame (UTF-8), in order.
    static const std::string& inputString();

    // Sources: queue an event for the next frame.
    static void queue(const InputEvent& event);
    // Engine use: turns the queued events into this frame's state.
    static void beginFrame();
};

}  // namespace engine
