#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Statics.h"

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::vector<InputEvent> queued;
    std::array<bool, 3> held{}, down{}, up{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    Vector2 mouse;
    std::vector<Touch> touches;
    bool touchSupported = false;
};
State& state() { return StaticSlot<State>::get(); }
bool validButton(int b) { return b >= 0 && b < 3; }
size_t keyIndex(KeyCode k) { return std::min(static_cast<size_t>(k), kKeys - 1); }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return validButton(b) && state().down[b]; }
bool Input::GetMouseButtonUp(int b) { return validButton(b) && state().up[b]; }
bool Input::GetMouseButton(int b) { return validButton(b) && state().held[b]; }
Vector3 Input::mousePosition() { return Vector3(state().mouse); }
bool Input::mousePresent() { return true; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = state().touches;
    return (index >= 0 && index < static_cast<int>(t.size())) ? t[static_cast<size_t>(index)]
                                                              : Touch{};
}
bool Input::touchSupported() { return state().touchSupported; }
void Input::touchSupported(bool value) { state().touchSupported = value; }

bool Input::GetKeyDown(KeyCode k) { return state().keyDown[keyIndex(k)]; }
bool Input::GetKeyUp(KeyCode k) { return state().keyUp[keyIndex(k)]; }
bool Input::GetKey(KeyCode k) { return state().keyHeld[keyIndex(k)]; }
bool Input::anyKeyDown() {
    auto& s = state();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

void Input::queue(const InputEvent& event) { state().queued.push_back(event); }

void Input::beginFrame() {
    auto& s = state();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    // Touches that ended last frame are gone; the others stand still unless they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto events = std::move(s.queued);
    s.queued.clear();
    for (const auto& e : events) {
        using K = InputEvent::Kind;
        switch (e.kind) {
            case K::MouseMove:
                s.mouse = e.position;
                break;
            case K::MouseDown:
                s.mouse = e.position;
                if (validButton(e.button)) {
                    s.down[e.button] = true;
                    s.held[e.button] = true;
                }
                break;
            case K::MouseUp:
                s.mouse = e.position;
                if (validButton(e.button)) {
                    s.up[e.button] = true;
                    s.held[e.button] = false;
                }
                break;
            case K::KeyDown:
                s.keyDown[keyIndex(e.key)] = true;
                s.keyHeld[keyIndex(e.key)] = true;
                break;
            case K::KeyUp:
                s.keyUp[keyIndex(e.key)] = true;
                s.keyHeld[keyIndex(e.key)] = false;
                break;
            case K::TouchDown:
                s.touches.push_back({e.button, e.position, {}, TouchPhase::Began, 1});
                break;
            case K::TouchMove:
            case K::TouchUp:
                for (auto& t : s.touches) {
                    if (t.fingerId == e.button) {
                        t.deltaPosition = e.position - t.position;
                        t.position = e.position;
                        if (e.kind == K::TouchUp) {
                            t.phase = TouchPhase::Ended;
                        } else if (t.phase != TouchPhase::Began) {
                            t.phase = TouchPhase::Moved;
                        }
                    }
                }
                break;
        }
    }
}

}  // namespace engine
