/*
 * Enters the component in the target registry on Awake, takes it out on OnDestroy, and in between
 * passes events to raise() unless capture or the component is off.
 */
#include "src/events/MouseEventComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventTargets.h"

namespace NuvUtils::Events {

void MouseEventComponent::Awake() {
    MouseEventProccessor::Instance();
    spriteCollider = GetComponent<engine::Collider2D>();
    if (!spriteCollider) {
        engine::Debug::LogWarning("2D Collider not found(" + gameObject().name + ")!");
    }
    MouseEventTargets::add(*this);
}

void MouseEventComponent::OnDestroy() {
    // The processor tests this flag before it delivers, so a component going away is sent nothing
    // more.
    canProces_ = false;
    MouseEventTargets::remove(*this);
}

void MouseEventComponent::dispatchMouse(MouseEventType type) {
    if (!MouseEventProccessor::Instance()->captureEvents() || !enabled()) {
        return;
    }
    if (type == MouseEventType::CLICK && hasDoubleClick) {
        type = clickOrDoubleClick();
    }
    raise(type);
}

// After a plain click at 10.0, clicks at 10.2 and 10.4 are double clicks; one at 10.7 is 0.7 late,
// so it is plain and restarts the timing.
MouseEventType MouseEventComponent::clickOrDoubleClick() {
    float now = engine::Time::time();
    if (!clickedOnce) {
        lastClick = now;
        clickedOnce = true;
        return MouseEventType::CLICK;
    }
    // Measured from the last plain click, so a run of quick clicks stays double clicks.
    if (now - lastClick <= DOUBLE_CLICK_DELAY) {
        return MouseEventType::DOUBLE_CLICK;
    }
    lastClick = now;
    return MouseEventType::CLICK;
}

}  // namespace NuvUtils::Events
