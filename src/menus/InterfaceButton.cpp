/*
 * Attaches a pointer listener to sprite buttons and turns on the capture of mouse movement, which
 * is shared by the whole program through the event processor. Buttons with a UI image get neither
 * from here.
 */
#include "src/menus/InterfaceButton.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventProccessor.h"
#include "src/menus/PointerEvents.h"

namespace NuvUtils::Interface {

void InterfaceButton::Awake() {
    if (GetComponent<engine::ui::Image>()) {
        return;
    }
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &InterfaceButton::HandleMouseEvent);
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

void InterfaceButton::HandleMouseEvent(engine::GameObject*, Events::MouseEventType type) {
    int value = static_cast<int>(type);
    // The test relies on the numeric order of the event types: whatever lies from CLICK to UP is
    // ignored, and a type placed outside that range must be handled here or it throws.
    if (value >= static_cast<int>(Events::MouseEventType::CLICK) &&
        value <= static_cast<int>(Events::MouseEventType::UP)) {
        return;
    }
    if (type == Events::MouseEventType::EXIT) {
        engine::Application::ResetCursor();
        return;
    }
    throw ArgumentError("Unknown mouse event type " + std::to_string(value), "type");
}

}  // namespace NuvUtils::Interface
