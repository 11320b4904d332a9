/*
 * Turns the pointer's state into component callbacks, one pass per frame. A pass samples touch or
 * mouse once, asks the picker for the object at that point and compares the answer with the
 * hovered and pressed objects kept from earlier passes. That memory is updated before the matching
 * callbacks run, so an OnMouseExit callback that asks for the hovered object already gets the new
 * one.
 */
#include "engine/input/PointerNotifications.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
struct State {
    Ref<GameObject> over;
    Ref<GameObject> pressed;
};
State& state() {
    return StaticSlot<State>::get();
}

// Where the pointer is this frame and what its primary button did.
struct Pointer {
    bool present = false;
    Vector2 position;
    bool down = false;
    bool up = false;
};

// A canceled touch counts as a release, so a press the system interrupts still ends in OnMouseUp.
Pointer currentPointer() {
    Pointer p;
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        p.present = true;
        p.position = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    } else if (!Input::touchSupported() && Input::mousePresent()) {
        p.present = true;
        p.position = Input::mousePosition().xy();
        p.down = Input::GetMouseButtonDown(0);
        p.up = Input::GetMouseButtonUp(0);
    }
    return p;
}

using Notification = void (Component::*)();

// Calls one notification on every enabled component of the object, over a snapshot of handles:
// a callback may destroy or switch off the others (or the object).
void notify(const Ref<GameObject>& target, Notification notification) {
    GameObject* go = target.get();
    if (!go) {
        return;
    }
    std::vector<Ref<Component>> components;
    components.reserve(go->components().size());
    for (const auto& c : go->components()) {
        components.emplace_back(c.get());
    }
    for (const auto& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        try {
            (c->*notification)();
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        } catch (...) {
            Debug::LogException("unknown exception in a pointer notification of " + c->name(), c);
        }
    }
}
}  // namespace

void PointerNotifications::process(const Picker& picker) {
    State& s = state();
    Pointer pointer = currentPointer();
    Ref<GameObject> hit(pointer.present && picker ? picker(pointer.position) : nullptr);

    if (pointer.down) {
        s.pressed = hit;
        notify(hit, &Component::OnMouseDown);
    }
    // A release with no remembered press sends nothing. Because the press is handled first, a
    // button that goes down and up within one frame gets both callbacks, in that order.
    if (pointer.up && s.pressed) {
        Ref<GameObject> pressed = s.pressed;
        s.pressed = nullptr;
        notify(pressed, &Component::OnMouseUp);
    }
    // Either side may be null, and notify returns at once for a null target: moving from empty
    // space onto an object sends just OnMouseEnter, moving off into empty space just OnMouseExit.
    if (s.over != hit) {
        Ref<GameObject> left = s.over;
        s.over = hit;
        notify(left, &Component::OnMouseExit);
        notify(hit, &Component::OnMouseEnter);
    }
    if (s.over && s.over == hit) {
        notify(hit, &Component::OnMouseOver);
    }
}

GameObject* PointerNotifications::hovered() {
    return state().over.get();
}

}  // namespace engine
