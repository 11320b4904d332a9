#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace NuvUtils::Events {

// One snapshot of the pointer: what its three buttons did this frame and where it is.
struct MouseState {
    // The button was released in this frame.
    bool Button0Up = false;
    bool Button1Up = false;
    bool Button2Up = false;
    // The button went down in this frame.
    bool Button0Down = false;
    bool Button1Down = false;
    bool Button2Down = false;
    // The button is held.
    bool Button0Pressed = false;
    bool Button1Pressed = false;
    bool Button2Pressed = false;
    // Screen position of the pointer, in pixels.
    engine::Vector3 Position;
    // The snapshot was made from a touch.
    bool IsTouch = false;

    // The platform pointer as it is this frame.
    static MouseState CreateFromInput();
    // One touch seen as button 0 of a pointer.
    static MouseState CreateFromTouch(const engine::Touch& touch);
};

}  // namespace NuvUtils::Events
