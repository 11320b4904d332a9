/*
 * Builds pointer snapshots in one form from two sources, the engine's mouse state and a single
 * touch, so code reading a snapshot can treat both alike.
 */
#include "src/events/MouseState.h"

namespace NuvUtils::Events {

using engine::Input;
using engine::TouchPhase;

MouseState MouseState::CreateFromInput() {
    MouseState s;
    s.Button0Down = Input::GetMouseButtonDown(0);
    s.Button1Down = Input::GetMouseButtonDown(1);
    s.Button2Down = Input::GetMouseButtonDown(2);
    s.Button0Up = Input::GetMouseButtonUp(0);
    s.Button1Up = Input::GetMouseButtonUp(1);
    s.Button2Up = Input::GetMouseButtonUp(2);
    s.Button0Pressed = Input::GetMouseButton(0);
    s.Button1Pressed = Input::GetMouseButton(1);
    s.Button2Pressed = Input::GetMouseButton(2);
    s.Position = Input::mousePosition();
    s.IsTouch = false;
    return s;
}

MouseState MouseState::CreateFromTouch(const engine::Touch& touch) {
    MouseState s;
    // Buttons 1 and 2 keep their false defaults. Phase Began counts as both down and pressed,
    // while Ended gives only up.
    s.Button0Down = touch.phase == TouchPhase::Began;
    // A canceled touch also counts as a release, so its press does not stay open.
    s.Button0Up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    s.Button0Pressed = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
                       touch.phase == TouchPhase::Stationary;
    s.Position = engine::Vector3(touch.position.x, touch.position.y, 0);
    s.IsTouch = true;
    return s;
}

}  // namespace NuvUtils::Events
