/*
 * Translates one SDL event at a time into an InputEvent and hands it to the engine's input queue.
 * The event type selects the kind, positions are converted to pixels counted from the bottom left,
 * and helpers supply button numbers, keys and finger ids. An event that no case accepts returns
 * false before anything is queued. The finger table is the only state kept between events: an
 * entry made at a finger's first event serves its later ones until it lifts.
 */
#include "engine/render/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Statics.h"
#include "engine/input/Input.h"

namespace engine::render {

namespace {
// Gives SDL's finger ids, which may be large, small numbers that are reused. With fingers 0 and 1
// down, lifting the first frees 0; the next new finger gets 0 while the other keeps 1.
struct Fingers {
    std::map<SDL_FingerID, int> ids;
    int idFor(SDL_FingerID finger) {
        if (auto it = ids.find(finger); it != ids.end()) {
            return it->second;
        }
        // The smallest id no finger on the screen has.
        int id = 0;
        // The lambda copies id, but it is built anew for each test and so sees the raised value.
        // With ids 0 and 2 taken the loop stops at 1.
        while (
            std::any_of(ids.begin(), ids.end(), [id](const auto& kv) { return kv.second == id; })) {
            ++id;
        }
        ids[finger] = id;
        return id;
    }
};
Fingers& fingers() {
    return StaticSlot<Fingers>::get();
}

// The -1 for other buttons, such as side buttons, makes queue drop the event.
int buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

KeyCode SdlInput::keyFromSdl(int k) {
    // The ranges rely on SDL's codes and the KeyCode members both running in the same unbroken
    // order: SDLK_c is 2 past SDLK_a, giving KeyCode::A + 2. SDL places keypad 0 after keypad 9,
    // so it can't join the keypad range and has its own case below.
    if (k >= SDLK_a && k <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    }
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    }
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the phone's back key
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

bool SdlInput::queue(const void* sdlEvent, Vector2 windowSize, Vector2 drawableSize) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Pixels per window unit; a window without size gets 1 instead of a division by zero. For an
    // 800 x 600 window with 1600 x 1200 pixels both scales are 2, and the window point (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100).
    float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    auto fromWindow = [&](float x, float y) { return Vector2{x * sx, drawableSize.y - y * sy}; };
    InputEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.kind = InputEvent::Kind::MouseMove;
            out.position =
                fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.button = buttonOf(e.button.button);
            if (out.button < 0) {
                return false;
            }
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                     : InputEvent::Kind::MouseUp;
            out.position =
                fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            out.kind = e.type == SDL_FINGERDOWN     ? InputEvent::Kind::TouchDown
                       : e.type == SDL_FINGERMOTION ? InputEvent::Kind::TouchMove
                                                    : InputEvent::Kind::TouchUp;
            // The id is looked up before the entry is erased, so TouchUp carries the same id as
            // the finger's earlier events. Erasing first would hand out a fresh one and leave it
            // in the table.
            out.button = fingers().idFor(e.tfinger.fingerId);
            if (e.type == SDL_FINGERUP) {
                fingers().ids.erase(e.tfinger.fingerId);
            }
            // Finger positions are fractions of the window.
            out.position = {e.tfinger.x * drawableSize.x, (1 - e.tfinger.y) * drawableSize.y};
            break;
        }
        case SDL_TEXTINPUT:
            out.kind = InputEvent::Kind::Text;
            out.text = e.text.text;
            break;
        case SDL_MOUSEWHEEL: {
            out.kind = InputEvent::Kind::Scroll;
            // With flipped ("natural") scrolling SDL reports both axes negated; the factor turns
            // them back, so the same sign means the same direction under either setting.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.scroll = {flip * static_cast<float>(e.wheel.x),
                          flip * static_cast<float>(e.wheel.y)};
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so holding it queues a single KeyDown until its
            // release.
            if (e.key.repeat) {
                return false;
            }
            out.key = keyFromSdl(e.key.keysym.sym);
            if (out.key == KeyCode::None) {
                return false;
            }
            out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            break;
        default:
            return false;
    }
    Input::queue(out);
    return true;
}

}  // namespace engine::render
