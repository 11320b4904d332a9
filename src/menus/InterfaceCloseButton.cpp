/*
 * Both ways out, the click listener and the key check made in each update, call the same static
 * CloseApp, which other code can also call without an instance.
 */
#include "src/menus/InterfaceCloseButton.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "src/events/MouseEventProccessor.h"
#include "src/menus/PointerEvents.h"

namespace NuvUtils::Interface {

void InterfaceCloseButton::CloseApp() {
    engine::Application::Quit();
}

// Awake is inherited, so a button without a UI image also has the base listener for the cursor;
// this adds a second one for the click.
void InterfaceCloseButton::Start() {
    Events::MouseEventSystem& events = GetOrAddMouseEvents(gameObject());
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    events.MouseEvent.add(this, &InterfaceCloseButton::clicked);
}

void InterfaceCloseButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        CloseApp();
    }
}

void InterfaceCloseButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        CloseApp();
    }
}

}  // namespace NuvUtils::Interface
