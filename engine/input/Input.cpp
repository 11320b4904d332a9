/*
 * Turns queued input events into a state that stays fixed for a frame. queue() only stores events;
 * beginFrame() clears the one-frame flags, ages the touches and then applies the events in order,
 * and the getters read the result. Held buttons and keys, the pointer position and live touches
 * carry over between frames. An event queued after beginFrame() is therefore seen in the next
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Statics.h"

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct Finger {
    Touch touch;
    // Lifted in the frame it came down: it shows as began now and as ended next frame.
    bool endsNextFrame = false;
};

struct State {
    std::vector<InputEvent> queued;
    std::array<bool, 3> held{}, down{}, up{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    Vector2 mouse;
    Vector2 scroll;
    std::string text;
    std::vector<Finger> fingers;
    bool touchSupported = false;
};
State& state() {
    return StaticSlot<State>::get();
}
bool validButton(int b) {
    return b >= 0 && b < 3;
}
size_t keyIndex(KeyCode k) {
    // A code outside the enum shares the last key's slot instead of indexing past the arrays.
    return std::min(static_cast<size_t>(k), kKeys - 1);
}
bool over(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// held, keyHeld and mouse are left out on purpose of the rule that they last until an event
// changes them: a key stays held over many frames with no new event.
void clearFrameState(State& s) {
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = {};
    s.text.clear();
}

// Touches that ended last frame are gone; those lifted in the frame they began end now; the
// others stand still unless they move.
void ageTouches(State& s) {
    // Erasing comes before the loop: a touch that the loop turns to Ended has to stay in the list
    // for this frame, and goes at the next call.
    std::erase_if(s.fingers, [](const Finger& f) { return over(f.touch) && !f.endsNextFrame; });
    for (auto& f : s.fingers) {
        f.touch.deltaPosition = {};
        if (f.endsNextFrame) {
            f.endsNextFrame = false;
            f.touch.phase = TouchPhase::Ended;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
}

// The touch a finger's movement belongs to: the newest one of that finger still on the screen.
Finger* liveFinger(State& s, int id) {
    // One finger id can be listed twice, when an ended tap is still shown and the finger has come
    // down again. Searching from the back finds the newer touch.
    for (auto it = s.fingers.rbegin(); it != s.fingers.rend(); ++it) {
        if (it->touch.fingerId == id && !over(it->touch) && !it->endsNextFrame) {
            return &*it;
        }
    }
    return nullptr;
}

void applyTouch(State& s, const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::TouchDown) {
        // For touches, button carries the finger id.
        s.fingers.push_back({{e.button, e.position, {}, TouchPhase::Began, 1}, false});
        return;
    }
    Finger* f = liveFinger(s, e.button);
    // A move or lift with no live touch of that finger is dropped.
    if (!f) {
        return;
    }
    Touch& t = f->touch;
    // Several moves in one frame add up: from (0, 0) to (3, 0) to (5, 0) leaves a delta of (5, 0),
    // not (2, 0).
    t.deltaPosition = t.deltaPosition + (e.position - t.position);
    t.position = e.position;
    if (e.kind == K::TouchUp) {
        // Setting Ended here would hide the beginning. A quick tap instead shows Began in this
        // frame, Ended in the next, and is gone in the one after.
        if (t.phase == TouchPhase::Began) {
            f->endsNextFrame = true;
        } else {
            t.phase = TouchPhase::Ended;
        }
    } else if (t.phase != TouchPhase::Began) {
        // A touch that moves in its first frame stays Began, though its position and delta are
        // already updated.
        t.phase = TouchPhase::Moved;
    }
}

void apply(State& s, const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::MouseMove:
            s.mouse = e.position;
            break;
        case K::MouseDown:
        case K::MouseUp:
            s.mouse = e.position;
            if (validButton(e.button)) {
                // Down and up are separate flags, so a click within one frame sets both and leaves
                // held false.
                bool pressed = e.kind == K::MouseDown;
                (pressed ? s.down : s.up)[e.button] = true;
                s.held[e.button] = pressed;
            }
            break;
        case K::KeyDown:
        case K::KeyUp: {
            // keyHeld is not consulted, so a repeated KeyDown reports the key as down again in
            // that frame.
            bool pressed = e.kind == K::KeyDown;
            (pressed ? s.keyDown : s.keyUp)[keyIndex(e.key)] = true;
            s.keyHeld[keyIndex(e.key)] = pressed;
            break;
        }
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            applyTouch(s, e);
            break;
        case K::Text:
            s.text += e.text;
            break;
        case K::Scroll:
            // Wheel events within a frame are summed, and typed text above is joined the same way.
            s.scroll = s.scroll + e.scroll;
            break;
    }
}
}  // namespace

bool Input::GetMouseButtonDown(int b) {
    return validButton(b) && state().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return validButton(b) && state().up[b];
}
bool Input::GetMouseButton(int b) {
    return validButton(b) && state().held[b];
}
Vector3 Input::mousePosition() {
    return Vector3(state().mouse);
}
bool Input::mousePresent() {
    return true;
}
Vector2 Input::mouseScrollDelta() {
    return state().scroll;
}

int Input::touchCount() {
    return static_cast<int>(state().fingers.size());
}
Touch Input::GetTouch(int index) {
    auto& f = state().fingers;
    // An index out of range gives a default Touch, whose phase is Began, so callers need
    // touchCount() to tell it from a real one.
    return (index >= 0 && index < static_cast<int>(f.size())) ? f[static_cast<size_t>(index)].touch
                                                              : Touch{};
}
bool Input::touchSupported() {
    return state().touchSupported;
}
void Input::touchSupported(bool value) {
    state().touchSupported = value;
}

bool Input::GetKeyDown(KeyCode k) {
    return state().keyDown[keyIndex(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return state().keyUp[keyIndex(k)];
}
bool Input::GetKey(KeyCode k) {
    return state().keyHeld[keyIndex(k)];
}
bool Input::anyKeyDown() {
    auto& s = state();
    // Counts keys and mouse buttons pressed this frame; touches do not count.
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() {
    return state().text;
}

void Input::queue(const InputEvent& event) {
    state().queued.push_back(event);
}

void Input::beginFrame() {
    auto& s = state();
    // Clearing and ageing come first, or they would wipe the flags and phases that this frame's
    // events set.
    clearFrameState(s);
    ageTouches(s);
    auto events = std::move(s.queued);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new events
    // are queued.
    s.queued.clear();
    for (const auto& e : events) {
        apply(s, e);
    }
}

}  // namespace engine
